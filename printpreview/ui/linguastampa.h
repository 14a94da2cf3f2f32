#pragma once

#include <QString>

#include <functional>

class FormWidget;

// Where the print window takes its language from: the host program's message texts by id
// ("0009") and the translation of the window itself.
struct LinguaStampa
{
    std::function<QString(const QString &id)> testo;
    std::function<void(FormWidget *window)> traduci;
};

// The program's own language support (its language folder and current language).
LinguaStampa linguaDelProgramma();

// The message text `id`; where the language has none, the window's Italian one.
QString testoStampa(const LinguaStampa &lingua, const QString &id);

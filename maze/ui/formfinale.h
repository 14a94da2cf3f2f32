#pragma once

#include "forms/form.h"

#include <QImage>

#include <functional>
#include <memory>

namespace trivanti {

class TrivantiApp;

// The level-completed window: after the fifth solved maze it congratulates the player by
// name over a round gradient in one of seven hues, plays the music, and after a second lets
// the child stay at the level or go on to the next one.
class FormFinale : public Form
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FormFinale)

public:
    explicit FormFinale(TrivantiApp &app);
    ~FormFinale() override;

    // The wait before the buttons work; tests shorten it. It returns false when the guard
    // object died meanwhile.
    using Attesa = std::function<bool(double secondi, const QObject *guardia)>;
    void impostaAttesa(Attesa attesa) { m_attesa = std::move(attesa); }

    // The hue of the gradient drawn when the window was loaded (0-6).
    int tinta() const { return m_tinta; }

    // "Resta a questo livello": a new series of mazes at this level.
    void Command1_Click();
    // "Vai al prossimo livello".
    void Command2_Click();

protected:
    FormWidget *createWidget() override;
    void onLoad() override;
    // A new series at this level, as "Resta a questo livello" does.
    void closeRequest() override { Command1_Click(); }
    void onActivate() override;
    void onUnload() override;
    // Paints the gradient under the controls; the switch keys on the buttons.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void disegnaSfumatura();
    // The focus on the next shown button, round the window.
    void pulsanteSeguente();

    TrivantiApp &m_app;
    QImage m_sfumatura;
    int m_tinta = 0;
    // Lives while the window is loaded: the wait ends when it goes.
    std::unique_ptr<QObject> m_guardia;
    Attesa m_attesa;
};

} // namespace trivanti

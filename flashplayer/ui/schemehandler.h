#pragma once

#include <QWebEngineUrlSchemeHandler>

namespace cercavox9x {

class SchemeRules;

// Answers the player's URL scheme from the rules; anything they refuse fails.
class SchemeHandler : public QWebEngineUrlSchemeHandler
{
    Q_OBJECT
public:
    SchemeHandler(const SchemeRules &rules, QObject *parent);
    void requestStarted(QWebEngineUrlRequestJob *job) override;

private:
    const SchemeRules &m_rules;
};

} // namespace cercavox9x

/*
 * Serves each request of the player's scheme from the rules. Only GET is answered, a URL the rules
 * refuse fails as not found, and otherwise the reply's bytes go out under its MIME type.
 */
#include "flashplayer/ui/schemehandler.h"

#include "flashplayer/core/schemerules.h"

#include <QBuffer>
#include <QWebEngineUrlRequestJob>

namespace cercavox9x {

SchemeHandler::SchemeHandler(const SchemeRules &rules, QObject *parent)
    : QWebEngineUrlSchemeHandler(parent), m_rules(rules)
{
}

void SchemeHandler::requestStarted(QWebEngineUrlRequestJob *job)
{
    if (job->requestMethod() != "GET") {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    SchemeRules::Reply reply = m_rules.reply(job->requestUrl());
    if (!reply.served) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    // The buffer is parented to the job, which reads it after this returns, so the buffer's
    // lifetime is tied to the job.
    auto *buffer = new QBuffer(job);
    buffer->setData(std::move(reply.bytes));
    job->reply(reply.mimeType, buffer);
}

} // namespace cercavox9x

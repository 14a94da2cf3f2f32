#include "commdlgs.h"

#include "vbmath.h"

#include <QFileDialog>
#include <QFontDialog>
#include <QWidget>

#include <algorithm>

namespace {

FileDialogResponder &fileResponder()
{
    static FileDialogResponder r;
    return r;
}

FontDialogResponder &fontResponder()
{
    static FontDialogResponder r;
    return r;
}

std::optional<QFont> chiediFont(QWidget *owner, const QFont &attuale)
{
    if (fontResponder())
        return fontResponder()(attuale);
    bool ok = false;
    const QFont scelto =
        QFontDialog::getFont(&ok, attuale, owner, QString(), QFontDialog::DontUseNativeDialog);
    if (!ok)
        return std::nullopt;
    return scelto;
}

} // namespace

QStringList textFileFilters()
{
    return {QStringLiteral("*.txt (*.txt)"), QStringLiteral("Files di testo (*.*)")};
}

QString ShowFileDialog(QWidget *owner, const QString &title, const QString &folder)
{
    const FileDialogRequest richiesta{title, folder, textFileFilters()};
    if (fileResponder())
        return fileResponder()(richiesta);
    QFileDialog dialogo(owner, title, folder);
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setNameFilters(richiesta.filters);
    dialogo.selectNameFilter(richiesta.filters.first());
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return QString();
    return dialogo.selectedFiles().first();
}

bool ShowFontDialog(QWidget *owner, QWidget *control)
{
    const std::optional<QFont> scelto = chiediFont(owner, control->font());
    if (!scelto)
        return false;
    QFont font = control->font();
    font.setFamily(scelto->family());
    font.setBold(scelto->weight() >= QFont::Bold);
    font.setItalic(scelto->italic());
    font.setUnderline(scelto->underline());
    font.setPointSize(std::max(1, int(vb::round(scelto->pointSizeF()))));
    control->setFont(font);
    return true;
}

void setFileDialogResponder(FileDialogResponder responder)
{
    fileResponder() = std::move(responder);
}

void setFontDialogResponder(FontDialogResponder responder)
{
    fontResponder() = std::move(responder);
}

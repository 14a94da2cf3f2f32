#include "gapfill/ui/commdlgs.h"

#include "gapfill/ui/dialogofont.h"

#include "languagesupport.h"
#include "qttranslations.h"
#include "vbmath.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHash>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMimeDatabase>
#include <QScreen>
#include <QTimer>
#include <QTreeView>
#include <QWidget>

#include <algorithm>

namespace lacunetto {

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
    DialogoFont dialogo(attuale, owner);
    if (dialogo.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialogo.selectedFont();
}

// The file list's size, type and date in the program's language. Qt words them in the
// system's language ("bytes", "plain text document", "Dec") whatever translation is loaded.
class ColonneNellaLingua : public QIdentityProxyModel
{
public:
    ColonneNellaLingua(const QLocale &lingua, QObject *parent)
        : QIdentityProxyModel(parent), m_lingua(lingua)
    {
    }

    QVariant data(const QModelIndex &indice, int ruolo) const override
    {
        const auto *file = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (!file || ruolo != Qt::DisplayRole || indice.column() < 1 || indice.column() > 3)
            return QIdentityProxyModel::data(indice, ruolo);
        const QModelIndex sorgente = mapToSource(indice);
        switch (indice.column()) {
        case 1:
            return file->isDir(sorgente) ? QString()
                                         : m_lingua.formattedDataSize(file->size(sorgente));
        case 2:
            return tipo(file->fileInfo(sorgente));
        default:
            return m_lingua.toString(file->lastModified(sorgente), QLocale::ShortFormat);
        }
    }

private:
    // The kind of file as the shared MIME database names it in the default language, which
    // is the program's while the dialog is open; a file's content is looked at only when its
    // name does not tell, once.
    QString tipo(const QFileInfo &info) const
    {
        auto trovato = m_tipi.constFind(info.absoluteFilePath());
        if (trovato == m_tipi.cend())
            trovato = m_tipi.insert(info.absoluteFilePath(),
                                    QMimeDatabase().mimeTypeForFile(info).comment());
        return *trovato;
    }

    QLocale m_lingua;
    mutable QHash<QString, QString> m_tipi;
};

// The program's language is the default one while it lives: set before the dialog (and the
// thread that reads its folder) exists, put back once it is gone.
class LinguaPredefinita
{
public:
    explicit LinguaPredefinita(const QLocale &lingua) { QLocale::setDefault(lingua); }
    ~LinguaPredefinita() { QLocale::setDefault(m_prima); }
    Q_DISABLE_COPY_MOVE(LinguaPredefinita)

private:
    QLocale m_prima;
};

// Each column of the file list as wide as its widest text, and the dialog wider where the
// list cannot hold them all, as far as the screen allows.
void adattaColonne(QFileDialog &dialogo, QTreeView &vista)
{
    QHeaderView *testata = vista.header();
    int serve = 0;
    for (int c = 0; c < testata->count(); ++c) {
        if (testata->isSectionHidden(c))
            continue;
        // The tree view keeps its measure of a column's cells protected; the base's is public.
        const int larghezza = std::max(static_cast<QAbstractItemView &>(vista).sizeHintForColumn(c),
                                       testata->sectionSizeHint(c));
        testata->resizeSection(c, larghezza);
        serve += larghezza;
    }
    const int manca = serve - vista.viewport()->width();
    if (manca <= 0)
        return;
    const QRect schermo = dialogo.screen()->availableGeometry();
    const int cornice = dialogo.frameGeometry().width() - dialogo.width();
    const int larghezza = std::min(dialogo.width() + manca, schermo.width() - cornice);
    if (larghezza <= dialogo.width())
        return;
    const int centro = dialogo.frameGeometry().center().x();
    const int sinistra = std::clamp(centro - (larghezza + cornice) / 2, schermo.left(),
                                    schermo.right() + 1 - (larghezza + cornice));
    dialogo.resize(larghezza, dialogo.height());
    dialogo.move(sinistra, dialogo.frameGeometry().top());
}

// The folder is read after the dialog shows, and its sizes and dates come in later still: the
// columns follow every change of the list, once the changes of one moment are in.
void colonneIntere(QFileDialog &dialogo)
{
    auto *vista = dialogo.findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!vista || !vista->model())
        return;
    auto *attesa = new QTimer(&dialogo);
    attesa->setSingleShot(true);
    attesa->setInterval(0);
    QObject::connect(attesa, &QTimer::timeout, &dialogo,
                     [&dialogo, vista] { adattaColonne(dialogo, *vista); });
    QAbstractItemModel *modello = vista->model();
    const auto riadatta = [attesa] { attesa->start(); };
    QObject::connect(modello, &QAbstractItemModel::rowsInserted, attesa, riadatta);
    QObject::connect(modello, &QAbstractItemModel::dataChanged, attesa, riadatta);
    QObject::connect(modello, &QAbstractItemModel::layoutChanged, attesa, riadatta);
    QObject::connect(modello, &QAbstractItemModel::modelReset, attesa, riadatta);
    riadatta();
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
    const QLocale lingua = localeOfLanguage(CurrentLanguage());
    const LinguaPredefinita predefinita(lingua);
    QFileDialog dialogo(owner, title, folder);
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setProxyModel(new ColonneNellaLingua(lingua, &dialogo));
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setNameFilters(richiesta.filters);
    dialogo.selectNameFilter(richiesta.filters.first());
    colonneIntere(dialogo);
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

} // namespace lacunetto

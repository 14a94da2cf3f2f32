/*
 * Runs the print window for a picture box or a window. StampaFPB opens a printer, checks the
 * source, loads the form, writes position and size into the fields, captures the source's image
 * and shows the window modally. The first activation after each load saves the printer settings,
 * fills the printer list and measures the chosen printer's sheet into the layout that the preview
 * reads. Choosing a printer or confirming properties measures the sheet again and redraws.
 * Printing turns the millimetre rectangle into printer pixels, optionally scaled to the sheet, and
 * closing restores the copies and settings saved at activation.
 */
#include "printpreview/ui/frmstampa.h"

#include "forms/controls.h"
#include "forms/formwidget.h"
#include "forms/picturebox.h"
#include "messagebox.h"
#include "printpreview/core/eseguistampa.h"
#include "printpreview/core/stampantiqt.h"
#include "printpreview/ui/anteprimastampa.h"
#include "printpreview/ui/campistampaui.h"
#include "printpreview/ui/dialogoproprieta.h"
#include "printpreview/ui/frmstampadesign.h"
#include "printpreview/ui/updown.h"
#include "twips.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace {

// Caption of the message boxes this window shows.
const QString titolo = QStringLiteral("Trivanti");
const QString crlf = QStringLiteral("\r\n");

// The window a source stands for, when it is one.
QWidget *finestraDi(QObject *sorgente)
{
    // A Form stands for its widget; any other widget counts only when it is top-level.
    if (auto *form = qobject_cast<Form *>(sorgente))
        return form->widget();
    auto *w = qobject_cast<QWidget *>(sorgente);
    return w && w->isWindow() ? w : nullptr;
}

bool eFinestra(QObject *sorgente)
{
    // A Form counts as a window whatever its widget is; any other object counts only as a
    // top-level widget.
    return qobject_cast<Form *>(sorgente) || finestraDi(sorgente);
}

QString nomeDi(QObject *sorgente)
{
    // The form's name comes first, then the control name set on the object, then the Qt object
    // name when that control name is empty.
    if (auto *form = qobject_cast<Form *>(sorgente))
        return form->name();
    if (auto *fw = qobject_cast<FormWidget *>(sorgente))
        return fw->formName();
    const QString name = vbctl::name(sorgente);
    return name.isEmpty() ? sorgente->objectName() : name;
}

// What a picture box shows: its persistent image, and all of its picture where the picture
// reaches beyond the box.
QImage immagineDi(const PictureBox *box)
{
    const QImage disegno = box->image();
    const QImage picture = box->picture();
    // The drawing alone is returned when there is no picture or the picture fits within it.
    // Example: a 300×200 drawing with a 400×150 picture gives a 400×200 image. It is filled with
    // the back colour, the picture is drawn on it and the drawing goes on top.
    if (picture.isNull() ||
        (picture.width() <= disegno.width() && picture.height() <= disegno.height()))
        return disegno;
    QImage tutto(std::max(disegno.width(), picture.width()),
                 std::max(disegno.height(), picture.height()), QImage::Format_RGB32);
    // The fill colours the parts that neither image covers.
    tutto.fill(box->backColor());
    QPainter p(&tutto);
    p.drawImage(0, 0, picture);
    p.drawImage(0, 0, disegno);
    return tutto;
}

} // namespace

// With no printer list given, the object creates and owns a StampantiQt. m_stampantiProprie is
// declared before m_sessione, so it already exists when the session is bound to it.
frmStampa::frmStampa(const Stampanti *stampanti, QObject *parent)
    : Form(QStringLiteral("frmStampa"), parent),
      m_stampantiProprie(stampanti ? nullptr : std::make_unique<StampantiQt>()),
      m_sessione(stampanti ? *stampanti : *m_stampantiProprie), m_lingua(linguaDelProgramma())
{
}

frmStampa::~frmStampa() = default;

FormWidget *frmStampa::createWidget()
{
    auto *w = new FormWidget(name());
    w->setBorderless(true);
    // The design's window size is in twips and is converted to pixels here.
    w->resize(twips::toPixelsRounded(frmstampa::larghezza),
              twips::toPixelsRounded(frmstampa::altezza));
    design::buildControls(w, frmstampa::controlli());
    // Arrows are added after the design's controls, so their buddy text boxes and containers can
    // already be found by name. An empty container puts an arrow on the client area.
    for (const frmstampa::Frecce &f : frmstampa::frecce()) {
        QWidget *parent =
            f.container.isEmpty() ? w->clientArea() : vbctl::childArea(w->control(f.container));
        auto *arrows = new UpDown(parent);
        vbctl::setName(arrows, f.name);
        vbctl::setMeasure(arrows, vbctl::Measure::Left, f.left);
        vbctl::setMeasure(arrows, vbctl::Measure::Top, f.top);
        vbctl::setMeasure(arrows, vbctl::Measure::Width, f.width);
        vbctl::setMeasure(arrows, vbctl::Measure::Height, f.height);
        arrows->setBuddy(qobject_cast<QLineEdit *>(w->control(f.buddy)));
        arrows->setRange(f.min, f.max);
        w->addControl(arrows);
    }
    if (auto *inCorso = qobject_cast<QLabel *>(w->control("lblStampaInCorso")))
        inCorso->setFrameStyle(QFrame::Box | QFrame::Plain);
    const QStringList ordine = frmstampa::ordineTab();
    // Consecutive names are chained pair by pair, so each control follows the one listed before
    // it.
    for (qsizetype i = 1; i < ordine.size(); ++i) {
        QWidget::setTabOrder(qobject_cast<QWidget *>(w->control(ordine[i - 1])),
                             qobject_cast<QWidget *>(w->control(ordine[i])));
    }
    // Centres the window on the primary screen's available area.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        w->move(screen->availableGeometry().center() - w->rect().center());

    m_campi = new CampiStampaUi(w, m_imp);
    connect(m_campi, &CampiStampaUi::anteprimaRichiesta, this, &frmStampa::aggiornaAnteprima);
    // The lambda is called at each draw, so the preview always sees the current sheet and print
    // rectangle. Its flag is true when the colour mode is 1, the value the properties dialog
    // stores for grey.
    m_anteprima = new AnteprimaStampa(
        w,
        [this] {
            return DatiAnteprima{m_imp.foglioW(),
                                 m_imp.foglioH(),
                                 {m_imp.prX(), m_imp.prY(), m_imp.prW(), m_imp.prH()},
                                 &m_immagine,
                                 m_modoColore == 1};
        },
        [this](const QString &id) { return testo(id); });

    auto *lista = qobject_cast<QComboBox *>(w->control("cboPrinterNames"));
    // activated fires only on a user's choice, not on the setCurrentIndex in onActivate.
    connect(lista, &QComboBox::activated, this, &frmStampa::stampanteScelta);
    connect(qobject_cast<QPushButton *>(w->control("cmdProprieta")), &QPushButton::clicked, this,
            &frmStampa::proprieta);
    connect(qobject_cast<QPushButton *>(w->control("cmdStampa")), &QPushButton::clicked, this,
            &frmStampa::stampa);
    connect(qobject_cast<QPushButton *>(w->control("cmdChiudi")), &QPushButton::clicked, this,
            &frmStampa::chiudi);
    return w;
}

void frmStampa::onLoad()
{
    // Cleared at each load, so the next activation sets the window up again.
    m_attivato = false;
}

void frmStampa::StampaFPB(QObject *VSrc, int DocX_mm, int DocY_mm, int DocW_mm, int DocH_mm,
                          int VOrien, const QString &VTitolo, float VScala)
{
    Q_UNUSED(VScala)
    const auto fallisci = [this](const QString &messaggio) {
        vb::MsgBox(messaggio, 16, titolo);
        unload();
    };
    // The printer is opened only when no name is kept yet. Later calls reuse m_nomeStampante,
    // which stampa() sets to the printer last printed on.
    if (m_nomeStampante.isEmpty() && !apriStampanteOAvvisa(m_nomeStampante))
        return;

    m_sorgenteValida = qobject_cast<PictureBox *>(VSrc) || eFinestra(VSrc);
    if (!m_sorgenteValida) {
        // The source's name heads the message only when a source was given.
        const QString prima =
            VSrc ? QStringLiteral("Stampa di ") + nomeDi(VSrc) + crlf + crlf : QString();
        fallisci(prima + QStringLiteral("Errore di stampa"));
        return;
    }
    // A size of nothing (or less) cannot be printed.
    if (DocW_mm <= 0 || DocH_mm <= 0) {
        fallisci(QStringLiteral("Errore di stampa"));
        return;
    }
    m_sorgente = VSrc;

    // load() builds the widget and m_campi before any field is written. The form is checked again
    // after the language hook, and Y, W and H are written only if it is still loaded.
    load();
    m_campi->scrivi(Campo::X, DocX_mm);
    if (m_lingua.traduci)
        m_lingua.traduci(widget());
    if (!isLoaded())
        return;
    m_campi->scrivi(Campo::Y, DocY_mm);
    m_campi->scrivi(Campo::W, DocW_mm);
    m_campi->scrivi(Campo::H, DocH_mm);
    // Set after the four writes. Example: 200×100 mm gives 2.0. DocH_mm is positive here, so the
    // division is defined.
    m_imp.setProporzione(static_cast<float>(DocW_mm) / static_cast<float>(DocH_mm));

    if (!cattura(VSrc)) {
        fallisci(QStringLiteral("Si è verificato un errore"));
        return;
    }
    m_titoloDocumento = VTitolo.isEmpty() ? nomeDi(VSrc) : VTitolo;
    m_orientamentoRichiesto = VOrien;

    // Pending events run before the window is shown; the form may be unloaded meanwhile, hence the
    // check.
    QCoreApplication::processEvents();
    if (isLoaded())
        showModal();
}

// A picture box yields its picture merged with its drawing, and a window yields a grab of its
// widget. Each failure is reported in its own message box and returns false.
bool frmStampa::cattura(QObject *sorgente)
{
    if (auto *box = qobject_cast<PictureBox *>(sorgente)) {
        // The box keeps a plain copy of what it shows as its picture, as a reload would.
        box->setPicture(immagineDi(box));
        switch (m_immagine.cattura(box->picture())) {
        case ImmagineCatturata::Esito::Ok:
            return true;
        case ImmagineCatturata::Esito::Vuota:
            vb::MsgBox(QStringLiteral("Stampa interrotta."), 16, titolo);
            return false;
        case ImmagineCatturata::Esito::MemoriaMancante:
            vb::MsgBox(QStringLiteral("hMem = 0"), 16, titolo);
            return false;
        }
        // Reached only for an Esito value other than the three handled.
        return false;
    }
    QWidget *finestra = finestraDi(sorgente);
    // A missing window, or one with no width or height, has nothing to grab.
    if (!finestra || finestra->width() <= 0 || finestra->height() <= 0) {
        vb::MsgBox(testo(QStringLiteral("0010")), 16, titolo);
        return false;
    }
    const QImage img = finestra->grab().toImage();
    if (img.isNull()) {
        vb::MsgBox(QStringLiteral("Unable to read the Form.") + crlf + QStringLiteral("R2 = 0"), 16,
                   titolo);
        return false;
    }
    switch (m_immagine.cattura(img)) {
    case ImmagineCatturata::Esito::Ok:
        return true;
    case ImmagineCatturata::Esito::Vuota:
        vb::MsgBox(testo(QStringLiteral("0010")), 16, titolo);
        return false;
    case ImmagineCatturata::Esito::MemoriaMancante:
        vb::MsgBox(QStringLiteral("hDC_FSrc = 1") + crlf + QStringLiteral("hBmp_Form = 1") + crlf +
                       QStringLiteral("hMem = 0"),
                   16, titolo);
        return false;
    }
    return false;
}

void frmStampa::onActivate()
{
    // Only the first activation after each load sets the window up; later activations change
    // nothing.
    if (m_attivato)
        return;
    m_attivato = true;
    FormWidget *w = widget();
    if (m_sorgenteValida) {
        // The preview gets a magnifier cursor whose hot spot is 12,12 pixels into the image.
        vbctl::setVisible(w->control("imgPrinter"), false);
        static_cast<QWidget *>(w->control("picPreview"))
            ->setCursor(QCursor(QPixmap(QStringLiteral(":/printpreview/lente.png")), 12, 12));
    }
    m_anteprima->setAttiva(m_sorgenteValida);
    m_anteprima->misuraAngoli();

    // Saved before a requested orientation replaces the printer's, so chiudi() can restore the
    // settings. Requests other than 1 or 2 keep the printer's own orientation.
    m_impostazioniSalvate = m_sessione.impostazioni();
    m_modoColore = m_sessione.impostazioni().colore;
    if (m_orientamentoRichiesto == 1 || m_orientamentoRichiesto == 2)
        m_sessione.impostazioni().orientamento = m_orientamentoRichiesto;

    auto *lista = qobject_cast<QComboBox *>(w->control("cboPrinterNames"));
    const QStringList nomi = m_sessione.stampanti().elenco();
    {
        // Signals are blocked while the list is refilled. An unknown name gives indexOf -1, raised
        // to 0, so the first printer is selected.
        const QSignalBlocker blocker(lista);
        lista->clear();
        lista->addItems(nomi);
        lista->setCurrentIndex(std::max<qsizetype>(0, nomi.indexOf(m_nomeStampante)));
    }
    // A printer gone since the window was asked for leaves nothing to print on.
    for (const char *name : {"cmdStampa", "cmdProprieta"})
        vbctl::setEnabled(w->control(QLatin1String(name)), !nomi.isEmpty());
    // Called directly, because the blocked list sent no signal, to measure the sheet of the
    // selected printer.
    if (!nomi.isEmpty())
        stampanteScelta();

    // Kept for chiudi() to restore. A count of 0 is shown as 1.
    m_copieSalvate = m_imp.numeroCopie();
    m_campi->scrivi(Campo::Copie, m_imp.numeroCopie() == 0 ? 1 : m_imp.numeroCopie());
    if (auto *stampa = qobject_cast<QWidget *>(w->control("cmdStampa")))
        stampa->setFocus();
}

bool frmStampa::apriStampanteOAvvisa(QString &nome)
{
    // Each failure shows its own message and returns false, as does any result outside the three
    // listed.
    switch (m_sessione.ApriStampante(nome)) {
    case SessioneStampante::Apertura::Ok:
        return true;
    case SessioneStampante::Apertura::NessunaPredefinita:
        vb::MsgBox(QStringLiteral("Stampante di default non specificata."), 16, titolo);
        return false;
    case SessioneStampante::Apertura::NonApribile:
        vb::MsgBox(testo(QStringLiteral("0009")) + crlf, 16, titolo);
        return false;
    }
    return false;
}

void frmStampa::stampanteScelta()
{
    // Also reached from onActivate; does nothing once the form has been unloaded.
    if (!isLoaded())
        return;
    m_stampanteScelta =
        qobject_cast<QComboBox *>(widget()->control("cboPrinterNames"))->currentText();
    if (!apriStampanteOAvvisa(m_stampanteScelta))
        return;
    int w = 0, h = 0, orientamento = 0;
    m_sessione.MisureFoglio(m_stampanteScelta, w, h, orientamento);
    // The sheet size goes into the layout before disponiFoglio redraws the preview against it.
    m_imp.setFoglio(w, h);
    m_modoColore = m_sessione.impostazioni().colore;
    disponiFoglio();
}

void frmStampa::proprieta()
{
    ImpostazioniStampante &imp = m_sessione.impostazioni();
    // A box that holds no count a printer takes is offered as one copy.
    const long long nelRiquadro = numeroCasella(m_campi->casella(Campo::Copie)->text());
    // Example: 0 becomes 1 and 50000 becomes 32767.
    imp.copie = static_cast<int>(std::clamp<long long>(nelRiquadro, 1, 32767));
    // The dialog opens only when the session has a printer open. Either way the sheet is measured
    // again.
    if (m_sessione.aperta()) {
        DialogoProprieta dialogo(m_stampanteScelta, imp,
                                 m_sessione.stampanti().capacita(m_stampanteScelta), widget());
        if (dialogo.exec() == QDialog::Accepted)
            m_sessione.ProprietaConfermate(m_stampanteScelta, dialogo.impostazioni());
    }
    // exec() runs its own event loop, during which the form may have been unloaded.
    if (!isLoaded())
        return;
    int w = 0, h = 0, orientamento = 0;
    m_sessione.MisureFoglio(m_stampanteScelta, w, h, orientamento);
    m_imp.setFoglio(w, h);
    // The box is rewritten only when the dialog changed the count, so its change rule runs only
    // then.
    if (numeroCasella(m_campi->casella(Campo::Copie)->text()) != imp.copie)
        m_campi->scrivi(Campo::Copie, imp.copie);
    m_modoColore = imp.colore;
    // Copies are printed as documents of their own.
    imp.copie = 1;
    disponiFoglio();
}

void frmStampa::disponiFoglio()
{
    m_anteprima->disponiFoglio();
    // Without a valid source, only the sheet is laid out and no picture is drawn.
    if (m_sorgenteValida)
        aggiornaAnteprima();
}

void frmStampa::aggiornaAnteprima()
{
    m_campi->centra();
    m_anteprima->disegna();
}

void frmStampa::stampa()
{
    // A click that arrives while printing prints nothing more.
    if (m_stampaInCorso || !isLoaded())
        return;
    m_stampaInCorso = true;
    m_nomeStampante = m_stampanteScelta;

    // QPointer lets the label be tested after processEvents and printing, either of which may
    // delete the widget.
    QPointer<QLabel> etichetta = qobject_cast<QLabel *>(widget()->control("lblStampaInCorso"));
    const QWidget *pagina = etichetta->parentWidget();
    // Centred in its parent: a 240-wide page and a 100-wide label put it at x = 70.
    etichetta->move((pagina->width() - etichetta->width()) / 2,
                    (pagina->height() - etichetta->height()) / 2);
    etichetta->show();
    etichetta->raise();
    QCoreApplication::processEvents();

    const bool ok =
        isLoaded() &&
        StampaImmagine({m_imp.prX(), m_imp.prY(), m_imp.prW(), m_imp.prH()}, m_titoloDocumento);
    // Success unloads the form; on failure the label is hidden, if it still exists.
    m_stampaInCorso = false;
    if (ok)
        unload();
    else if (etichetta)
        etichetta->hide();
}

bool frmStampa::StampaImmagine(const RettangoloStampa &richiesto, const QString &titoloStampa)
{
    // A copy, so scaling never changes the caller's rectangle.
    RettangoloStampa mm = richiesto;
    std::unique_ptr<DispositivoStampa> dc = m_sessione.ApriDCStampante(m_nomeStampante);
    // Without a ready printer there is no sheet to measure against: the job reports it.
    if (dc && eccedeFoglio(mm, dc->areaMm().width(), dc->areaMm().height())) {
        // Cancel stops with false, Yes scales the rectangle to the printable area, and any other
        // answer prints at the requested size.
        const int risposta =
            vb::MsgBox(QStringLiteral("Dimensioni stampa eccedenti i limiti del "
                                      "foglio") +
                           crlf + crlf + QStringLiteral("Posso cambiare la scala?"),
                       35 | vb::kItalianButtons, QStringLiteral(" Errore di Scala"));
        if (risposta == vb::vbCancel)
            return false;
        if (risposta == vb::vbYes)
            mm = scalaAlFoglio(mm, dc->areaMm().width(), dc->areaMm().height());
    }
    // Without a device, the millimetre values are passed on unconverted.
    const RettangoloStampa pixel = dc ? inPixel(mm, dc->areaPixel(), dc->areaMm()) : mm;
    // The wait cursor is restored before any error message appears.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const EsitoStampa esito =
        EseguiStampa(dc.get(), m_immagine, pixel, m_imp.numeroCopie(), titoloStampa);
    QApplication::restoreOverrideCursor();
    if (!esito.ok)
        vb::MsgBox(messaggioErroreStampa(esito.messaggio, testo(QStringLiteral("0011"))), 16,
                   titolo);
    return esito.ok;
}

void frmStampa::chiudi()
{
    // Ignored while a job runs.
    if (m_stampaInCorso)
        return;
    // Puts back the copies and printer settings saved at activation, so closing leaves both as
    // they were.
    m_imp.scrivi(Campo::Copie, m_copieSalvate);
    m_sessione.impostazioni() = m_impostazioniSalvate;
    unload();
}

void frmStampa::onUnload()
{
    // The pointers are cleared so they are not used after the unload; createWidget makes new ones
    // at the next load.
    m_immagine.rilascia();
    m_campi = nullptr;
    m_anteprima = nullptr;
}

void frmStampa::FoglioStampa(int &PrW_mm, int &PrH_mm, std::optional<int> VOrien)
{
    // -1 is set first, so each early return reports it.
    PrW_mm = PrH_mm = -1;
    if (!apriStampanteOAvvisa(m_nomeStampante))
        return;
    if (VOrien) {
        // Only 1 and 2 are accepted. The new orientation is applied to the printer before the
        // sheet is measured.
        if (*VOrien != 1 && *VOrien != 2) {
            vb::MsgBox(QStringLiteral("Orientamento errato"), 16, titolo);
            return;
        }
        m_sessione.impostazioni().orientamento = *VOrien;
        m_sessione.ApplicaImpostazioni(m_nomeStampante);
    }
    int orientamento = 0;
    m_sessione.MisureFoglio(m_nomeStampante, PrW_mm, PrH_mm, orientamento);
}

#include "gapfill/ui/forminfo.h"

#include "gapfill/ui/lacunettoapp.h"
#include "gapfill/ui/progetti.h"

#include "clsresize.h"
#include "forms/controls.h"
#include "forms/formwidget.h"
#include "languagesupport.h"
#include "picturefile.h"
#include "translateform.h"
#include "windowhelpers.h"

#include <QEvent>
#include <QPushButton>
#include <QScreen>

namespace lacunetto {

FormInfo::FormInfo(LacunettoApp &app) : Form(QStringLiteral("FormInfo")), m_app(app) {}

FormInfo::~FormInfo() = default;

FormWidget *FormInfo::createWidget()
{
    auto *w = new FormWidget(name());
    w->setWindowIcon(readIcon(m_app.immagine(QStringLiteral("lacunetto.png"))));
    // A title bar without a control box: "Chiudi" is the way out.
    w->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    design::buildControls(w, progetti::FormInfo());
    vbctl::setBackColor(w, 0xC0FFFF);
    windowhelpers::setDesignArea(w, progetti::kInfoLarghezza, progetti::kInfoAltezza);
    connect(w, &FormWidget::resized, this, [this] {
        if (m_resizer)
            m_resizer->ResizeControls();
    });
    auto *chiudi = qobject_cast<QPushButton *>(w->control(QStringLiteral("Command1")));
    chiudi->setAutoDefault(true);
    connect(chiudi, &QPushButton::clicked, this, &Form::unload);
    w->installEventFilter(this);
    return w;
}

QMargins FormInfo::cornice() const
{
    const QRect fuori = widget()->frameGeometry(), dentro = widget()->geometry();
    return {dentro.left() - fuori.left(), dentro.top() - fuori.top(),
            fuori.right() - dentro.right(), fuori.bottom() - dentro.bottom()};
}

void FormInfo::riempiSchermo()
{
    FormWidget *w = widget();
    const QScreen *schermo = w->screen();
    if (!schermo)
        return;
    m_cornice = cornice();
    w->resize(schermo->geometry().size().shrunkBy(m_cornice));
    // A top-level window's move places its frame.
    w->move(schermo->geometry().topLeft());
}

bool FormInfo::eventFilter(QObject *oggetto, QEvent *evento)
{
    // A window manager frames the window only once it is shown: then it is fitted again.
    if (oggetto == widget() &&
        (evento->type() == QEvent::Move || evento->type() == QEvent::Resize) &&
        cornice() != m_cornice)
        riempiSchermo();
    return Form::eventFilter(oggetto, evento);
}

void FormInfo::onLoad()
{
    TranslateForm(widget());
    if (!isLoaded())
        return;
    m_resizer = windowhelpers::sizeToScreen(widget(), 75);
}

void FormInfo::onActivate()
{
    riempiSchermo();
    const QString a = QStringLiteral("\r\n");
    vbctl::setCaption(widget()->control(QStringLiteral("Label1")),
                      QStringLiteral("Software di") + a +
                          QStringLiteral("la squadra Tralvi, programmi per la scuola primaria") +
                          a);
    vbctl::setCaption(widget()->control(QStringLiteral("Label2")), QString());
    vbctl::setCaption(
        widget()->control(QStringLiteral("Label3")),
        QStringLiteral("Lacunetto: testi con le parole da completare.") + a +
            QStringLiteral("L'insegnante scrive i testi, il bambino trova le parole.") + a +
            QStringLiteral("La guida è nel menu Informazioni, alla voce documentazione."));
    QString traduttori;
    for (const char *id : {"9996", "9997", "9998", "9999"}) {
        const QString riga = GetLangString(QString::fromLatin1(id));
        if (!riga.isEmpty())
            traduttori += riga + a;
    }
    vbctl::setCaption(widget()->control(QStringLiteral("Label4")), traduttori);
    qobject_cast<QWidget *>(widget()->control(QStringLiteral("Command1")))->setFocus();
}

} // namespace lacunetto

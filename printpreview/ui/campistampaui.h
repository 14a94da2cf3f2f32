#pragma once

#include "printpreview/core/impaginazione.h"

#include <QObject>

class FormWidget;
class QCheckBox;
class QLineEdit;
class UpDown;

// The print window's number boxes, arrows, check boxes and the two size buttons, bound to
// the layout they edit: each box's key filter and change rule, and the edit rules that keep
// the proportions, centre, zero the margins or take the largest size. It asks for a preview
// refresh whenever the picture's place or size changed.
class CampiStampaUi : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CampiStampaUi)

public:
    // `form` holds the controls; `impaginazione` outlives this object.
    CampiStampaUi(FormWidget *form, Impaginazione &impaginazione);

    QLineEdit *casella(Campo campo) const;
    // Writes a number into a box by program: its change rule runs.
    void scrivi(Campo campo, long long numero);
    // The centring step that opens every preview refresh.
    void centra();

Q_SIGNALS:
    void anteprimaRichiesta();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void mostra(const Impaginazione::Scritture &scritture);
    void cambiata(Campo campo);
    void modificata(Campo campo);
    void proporzioniCliccate();
    void centroCliccato();
    void origineCliccata();
    void massimaCliccata();
    Campo campoDi(const QObject *casella) const;

    FormWidget *m_form;
    Impaginazione &m_imp;
    QCheckBox *m_proporzioni = nullptr;
    QCheckBox *m_centro = nullptr;
};

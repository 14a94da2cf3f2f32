#pragma once

#include "printpreview/core/stampanti.h"

#include <QDialog>

class QComboBox;
class QRadioButton;
class QSpinBox;

// The printer's settings the user may change before printing: orientation, paper, colour or
// grey, copies. Offers only what the printer supports; Annulla changes nothing.
class DialogoProprieta : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DialogoProprieta)

public:
    DialogoProprieta(const QString &stampante, const ImpostazioniStampante &impostazioni,
                     const CapacitaStampante &capacita, QWidget *parent = nullptr);

    // The settings as chosen (those the dialog does not show stay as given).
    ImpostazioniStampante impostazioni() const;

private:
    ImpostazioniStampante m_iniziali;
    QList<QPageSize> m_carte;
    QRadioButton *m_verticale;
    QRadioButton *m_orizzontale;
    QComboBox *m_carta;
    QRadioButton *m_colori;
    QRadioButton *m_grigi;
    QSpinBox *m_copie;
};

#pragma once

#include <QFontDialog>

#include <optional>

class QLineEdit;
class QPushButton;

namespace lacunetto {

// Qt's font dialog, whose size box reads whole numbers only ("10.5" was taken for 105). Here a
// size is typed with either decimal mark and rounded to a whole point, the sample shows the
// size OK gives, and OK refuses a size the dialog does not offer.
class DialogoFont : public QFontDialog
{
    Q_OBJECT

public:
    DialogoFont(const QFont &iniziale, QWidget *owner);

    void done(int risultato) override;

private:
    // The size typed, rounded; nothing while it is none the dialog offers.
    std::optional<int> dimensione() const;
    // The sample (which OK takes) at the size typed; OK only for a size the dialog offers.
    void aggiorna();

    QLineEdit *m_dimensione = nullptr;
    QLineEdit *m_campione = nullptr;
    QPushButton *m_ok = nullptr;
};

} // namespace lacunetto

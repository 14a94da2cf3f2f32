#pragma once

#include <QCursor>
#include <QWidget>

#include <functional>
#include <optional>

class FileListBox;
class MoviePlayer;
class Panel;
class ResizerPanel;

// The program's one window: the movie list in a column on the right, the player beside it and
// the movie's name above.
class Form1 : public QWidget
{
    Q_OBJECT
public:
    static constexpr auto title = "Flash Cercavox9x 1.0";
    using PlayerFactory = std::function<MoviePlayer *(QWidget *parent)>;

    // programFolder ends with "/". makePlayer makes the player with the window, before it shows.
    Form1(const QString &programFolder, PlayerFactory makePlayer, QWidget *parent = nullptr);

    QString movieRoot() const;

    const QString ProgramFolder;
    Panel *Titolo;
    ResizerPanel *Files;
    Panel *Esci;
    Panel *VaiIndietro;
    FileListBox *CaricaSwf;
    MoviePlayer *FlashControl1;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();
    void CaricaSwfClick();
    void VaiIndietroClick();
    void EsciClick();
    void CaricaSwfMouseMove();

    // Shows a handler's failure in the error box; true when there was none.
    bool succeeded(const QString &failure);
    void layoutComponents();

    std::optional<QCursor> m_cursor;
};

#pragma once

#include "programapp.h"

#include <functional>

class QWidget;

namespace cercavox9x {

class MoviePlayer;

// The running Cercavox9x: the suite's program base and the maker of the window's movie player.
// It draws nothing, plays no sounds of its own and keeps no settings.
class Cercavox9xApp : public ProgramAppOf<Cercavox9xApp>
{
public:
    // The application's title: the task bar's text and the error boxes' caption.
    static constexpr auto title = "Flash Cercavox9x 1.0";
    using PlayerFactory = std::function<MoviePlayer *(QWidget *parent)>;

    // What the program uses: its files in `folder`, and nothing to draw or play sounds with.
    static Services services(const QString &folder);

    // makePlayer makes the player as the window is made; without it, the SWF player over the
    // program's folder.
    explicit Cercavox9xApp(Services services, PlayerFactory makePlayer = nullptr);
    ~Cercavox9xApp() override;
    Q_DISABLE_COPY_MOVE(Cercavox9xApp)

    MoviePlayer *makePlayer(QWidget *parent) const { return m_makePlayer(parent); }

private:
    PlayerFactory m_makePlayer;
};

} // namespace cercavox9x

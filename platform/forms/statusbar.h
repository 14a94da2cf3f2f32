#pragma once

#include <QList>
#include <QWidget>

class QHBoxLayout;
class QLabel;

// A status bar aligned to the bottom of its container: it always spans the container's whole
// width and sits on its lower edge; only its height can be set. Panels are numbered from 1,
// each a sunken box with one line of text.
class StatusBar : public QWidget
{
    Q_OBJECT

public:
    explicit StatusBar(QWidget *container);

    int panelCount() const { return static_cast<int>(m_panels.size()); }
    // Appends a panel at least `minWidthTwips` wide; returns its number.
    int addPanel(const QString &text = QString(), double minWidthTwips = 1440);
    // 1 <= panel <= panelCount(); other numbers read "" and are ignored when written.
    QString panelText(int panel) const;
    void setPanelText(int panel, const QString &text);
    // A hidden panel leaves its place to the panels after it.
    bool panelVisible(int panel) const;
    void setPanelVisible(int panel, bool on);

    // The one measure that can be set; the bar stays on the container's lower edge.
    void setBarHeight(int px);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void align();

    QHBoxLayout *m_layout = nullptr;
    QList<QLabel *> m_panels;
};

// Notes which widgets have painted since it was last cleared: how the repaint benchmarks know a write has
// reached the screen, and what else it repainted.
#pragma once

#include <QEvent>
#include <QSet>
#include <QWidget>

class PaintWatch : public QObject {
public:
    explicit PaintWatch(const QList<QWidget*>& widgets)
    {
        for (QWidget* widget : widgets)
            widget->installEventFilter(this);
    }
    explicit PaintWatch(QWidget* widget) : PaintWatch(QList<QWidget*>{widget}) {}

    bool painted = false; // any of the widgets
    bool hasPainted(const QWidget* widget) const { return which_.contains(widget); }
    qsizetype paintedCount() const { return which_.size(); }
    void clear()
    {
        painted = false;
        which_.clear();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            painted = true;
            which_.insert(watched);
        }
        return false;
    }

private:
    QSet<const QObject*> which_;
};

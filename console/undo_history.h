// The operator's undo and redo: records of the bout's fields, read from the controls before each undoable click.
#pragma once

#include <QHash>
#include <QString>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>

class QObject;
class frmKumite;

// What a click does to the history, by its button's row in the console's table of events.
enum class Undo {
    No,          // the display's button; the clock's start, pause and resume (time that has run stays run)
    Yes,         // the fields come back as they were, the clock's text as it is now
    WithClock,   // as Yes, and the clock's text too, which the action sets
    WhenDeciding // the start button: only its decision click can be undone
};

// Every undoable click that changes a held field leaves one record: the fields as they were. An undo writes a
// record back through the setters the handlers use, so the display follows as it does after any click; the
// clock stays stopped. Nothing is written to disk: the history lasts as long as the console.
class UndoHistory {
  public:
    explicit UndoHistory(frmKumite& console);
    ~UndoHistory();
    UndoHistory(const UndoHistory&) = delete;
    UndoHistory& operator=(const UndoHistory&) = delete;

    // Runs a click's handler, and keeps a record when the click is an undoable one that changed something.
    // A new record drops the redo history.
    void run(Undo undo, const std::function<void()>& handler);

    // Ctrl+Z: while the clock runs, first the pause the start button gives. False when there is nothing to undo.
    bool undo();
    // Ctrl+Y, Ctrl+Shift+Z: nothing while the clock runs. False when nothing was undone or the clock runs.
    bool redo();

    std::size_t undoSteps() const { return undo_.size(); }
    std::size_t redoSteps() const { return redo_.size(); }

    // The keys, application-wide and once per press, and the reset button's tooltip that names the undo key.
    void installKeys();

  private:
    static constexpr std::uint32_t kNoText = 0xFFFFFFFFu;
    static constexpr std::size_t kFieldCount = 46;

    // Colours, flags, and texts by their number in the store.
    struct Record {
        std::array<std::uint32_t, kFieldCount> values;
        bool withClock = false;
    };

    // A text the store holds: either whole, or the first letters of the text before it in the same field
    // followed by letters of its own. A point log that grows by one entry costs that entry, not the whole log.
    struct TextNode {
        std::uint32_t parent;
        std::uint32_t kept;
        std::uint32_t depth;
        QString tail;
    };
    // The last text stored for a field, so that an unchanged field costs nothing.
    struct LastText {
        std::uint32_t node = kNoText;
        QString text;
    };

    Record capture();
    void step(std::deque<Record>& from, std::deque<Record>& to);
    void restore(const Record& record, bool withClock);
    bool sameBout(const Record& a, const Record& b, bool withClock) const;
    std::uint32_t store(std::size_t field, const QString& text);
    QString text(std::uint32_t node) const;
    QObject* control(std::size_t field) const;
    void stopClock();

    frmKumite& console_;
    std::array<QObject*, kFieldCount> consoleControls_{};
    std::array<std::uint32_t, kFieldCount> displayDesignColours_{};
    std::size_t clockField_ = 0;
    std::array<LastText, kFieldCount> last_;
    std::deque<TextNode> nodes_;
    QHash<QString, std::uint32_t> short_;
    std::deque<Record> undo_;
    std::deque<Record> redo_;
    bool running_ = false;
};

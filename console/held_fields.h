// The bout's fields an undoable click can write, read and written through the setters the handlers use.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

class QObject;
class frmKumite;

// One field's value: a colour or a flag as a number, a caption or a box's text as text.
struct FieldValue {
    std::uint32_t number = 0;
    QString text;
    friend bool operator==(const FieldValue&, const FieldValue&) = default;
};

class HeldFields {
  public:
    static constexpr std::size_t kCount = 45;
    using Values = std::array<FieldValue, kCount>;

    explicit HeldFields(frmKumite& console);

    static bool isText(std::size_t field);
    // A multi-line box the operator may type remarks into (the point logs): an undo merges with the typing.
    static bool isMemo(std::size_t field);
    // Written by every pause of the clock (the start button, the side frames), changed or not.
    static bool writtenByPause(std::size_t field);

    FieldValue read(std::size_t field) const;
    Values readAll() const;
    // Writes through the control's own setter, so the display mirrors a caption as after a handler's write; in the
    // order of the table when a caller writes several (where the bout stands first, the indicator's colours before
    // its captions as the handlers write them, the display's indicator colours last).
    void write(std::size_t field, const FieldValue& value);
    // The box of a text field, whose typing an undo must know of; null for other fields.
    QObject* textBox(std::size_t field) const;
    // Each point log scrolled to its newest entry.
    void showNewestLogEntries();

  private:
    QObject* control(std::size_t field) const;

    frmKumite& console_;
    std::array<QObject*, kCount> consoleControls_{};
    std::array<std::uint32_t, kCount> displayDesignColours_{};
};

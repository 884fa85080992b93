// The texts the undo history keeps, each under a number, so that a long text costs only what it adds.
#pragma once

#include <QHash>
#include <QString>

#include <cstdint>
#include <deque>
#include <vector>

// A text is kept either whole, or as the first letters of the text kept before it for the same field followed by
// letters of its own: a point log that grows by one entry costs that entry, not the whole log. Short texts (scores,
// indicator words) are kept once however often they recur. Nothing is ever dropped: the history lasts as long as
// the console.
class TextStore {
  public:
    explicit TextStore(std::size_t fields) : last_(fields) {}

    std::uint32_t store(std::size_t field, const QString& text);
    QString text(std::uint32_t id) const;

  private:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
    struct Node {
        std::uint32_t parent;
        std::uint32_t kept;
        std::uint32_t depth;
        QString tail;
    };
    // The last text stored for a field, so that an unchanged field costs nothing.
    struct LastText {
        std::uint32_t node = kNone;
        QString text;
    };

    std::vector<LastText> last_;
    std::deque<Node> nodes_;
    QHash<QString, std::uint32_t> short_;
};

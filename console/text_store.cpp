#include "text_store.h"

#include <QVarLengthArray>

#include <algorithm>

namespace {
constexpr qsizetype kShortText = 16;
// A long text is rebuilt from at most this many links, so reading one never walks the whole history, and the log
// of a bout that never ends is kept whole only once every so many changes.
constexpr std::uint32_t kMaxLinks = 4096;
} // namespace

std::uint32_t TextStore::store(std::size_t field, const QString& text)
{
    LastText& last = last_[field];
    if (last.node != kNone && last.text == text)
        return last.node;
    std::uint32_t node = kNone;
    if (text.size() <= kShortText) {
        auto found = short_.constFind(text);
        if (found == short_.cend()) {
            node = add(kNone, 0, 0, text);
            short_.insert(text, node);
        } else {
            node = *found;
        }
    } else {
        qsizetype kept = 0;
        const qsizetype common = std::min(last.text.size(), text.size());
        while (kept < common && last.text[kept] == text[kept])
            ++kept;
        if (last.node != kNone && kept > 0 && nodes_[last.node].depth < kMaxLinks)
            node = add(last.node, std::uint32_t(kept), nodes_[last.node].depth + 1, QStringView(text).mid(kept));
        else
            node = add(kNone, 0, 0, text);
    }
    last = {node, text};
    return node;
}

std::uint32_t TextStore::add(std::uint32_t parent, std::uint32_t kept, std::uint32_t depth, QStringView tail)
{
    nodes_.push_back({parent, kept, depth, tails_.size(), tail.size()});
    tails_ += tail;
    return std::uint32_t(nodes_.size() - 1);
}

QString TextStore::text(std::uint32_t id) const
{
    QVarLengthArray<std::uint32_t, 64> chain;
    for (std::uint32_t at = id; at != kNone; at = nodes_[at].parent)
        chain.append(at);
    const Node& root = nodes_[chain.back()];
    QString whole = tails_.mid(root.tailStart, root.tailLength);
    for (qsizetype i = chain.size() - 1; i-- > 0;) {
        const Node& link = nodes_[chain[i]];
        whole.truncate(link.kept);
        whole += QStringView(tails_).mid(link.tailStart, link.tailLength);
    }
    return whole;
}

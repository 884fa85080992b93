#include "text_store.h"

#include <QVarLengthArray>

#include <algorithm>

namespace {
constexpr qsizetype kShortText = 16;
// A long text is rebuilt from at most this many links, so reading one never walks the whole history, and the log
// of a bout that never ends is kept whole only once every so many changes.
constexpr std::uint32_t kMaxLinks = 1024;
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
            node = std::uint32_t(nodes_.size());
            nodes_.push_back({kNone, 0, 0, text});
            short_.insert(text, node);
        } else {
            node = *found;
        }
    } else {
        qsizetype kept = 0;
        const qsizetype common = std::min(last.text.size(), text.size());
        while (kept < common && last.text[kept] == text[kept])
            ++kept;
        node = std::uint32_t(nodes_.size());
        if (last.node != kNone && kept > 0 && nodes_[last.node].depth < kMaxLinks)
            nodes_.push_back({last.node, std::uint32_t(kept), nodes_[last.node].depth + 1, text.mid(kept)});
        else
            nodes_.push_back({kNone, 0, 0, text});
    }
    last = {node, text};
    return node;
}

QString TextStore::text(std::uint32_t id) const
{
    QVarLengthArray<std::uint32_t, 64> chain;
    for (std::uint32_t at = id; at != kNone; at = nodes_[at].parent)
        chain.append(at);
    QString whole = nodes_[chain.back()].tail;
    for (qsizetype i = chain.size() - 1; i-- > 0;) {
        const Node& link = nodes_[chain[i]];
        whole.truncate(link.kept);
        whole += link.tail;
    }
    return whole;
}

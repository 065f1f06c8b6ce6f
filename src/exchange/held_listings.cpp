/*
 * Keeps folder listings per thread for as long as the outermost HeldListings lives. A search asks
 * heldFor() and stores what it listed with keep(); written() and removed() then carry later
 * changes into the stored names. With no holder alive, these functions do nothing or report
 * nothing held.
 */
#include "exchange/held_listings.h"

#include <algorithm>
#include <map>
#include <optional>

namespace exchange {
namespace {

/// The listings of this thread's work, by the folder as written; none while no work holds them.
thread_local std::optional<std::map<QString, listings::Listing>> held;

/// The folder prefix and the name of a path of this machine.
std::pair<QString, QString> split(const QString& native)
{
    const qsizetype nameStart = native.lastIndexOf('/') + 1;
    return {native.left(nameStart), native.mid(nameStart)};
}

} // namespace

HeldListings::HeldListings() : m_outermost(!held)
{
    if (m_outermost)
        held.emplace();
}

HeldListings::~HeldListings()
{
    if (m_outermost)
        held.reset();
}

namespace listings {

// The pointer is good only until forgetAll() or the end of the outermost holder.
const Listing* heldFor(const QString& writtenFolder)
{
    if (!held)
        return nullptr;
    const auto found = held->find(writtenFolder);
    return found == held->end() ? nullptr : &found->second;
}

void keep(const QString& writtenFolder, Listing listing)
{
    if (held)
        held->insert_or_assign(writtenFolder, std::move(listing));
}

bool areHeld()
{
    return held.has_value();
}

bool names(const QString& native)
{
    if (!held)
        return false;
    const auto [folder, name] = split(native);
    return std::ranges::any_of(*held, [&](const auto& each) {
        return each.second.folder == folder && each.second.names.contains(name);
    });
}

void written(const QString& native)
{
    if (!held)
        return;
    const auto [folder, name] = split(native);
    // The map is keyed by the folder as written, so several entries may stand for one real folder,
    // and all must be updated.
    for (auto& [written, listing] : *held) {
        if (listing.folder == folder && !listing.names.contains(name))
            listing.names << name;
    }
}

void removed(const QString& native)
{
    if (!held)
        return;
    const auto [folder, name] = split(native);
    for (auto& [written, listing] : *held) {
        if (listing.folder == folder)
            listing.names.removeAll(name);
    }
}

void forgetAll()
{
    // Clearing leaves the optional engaged, so new listings can still be kept.
    if (held)
        held->clear();
}

} // namespace listings
} // namespace exchange

/*
 * Keeps an ordered list of owned items and reports additions, deletions, clearing and item changes
 * through one handler, run after the list is altered.
 */
#include "platform/vcl/Collection.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

int TCollectionItem::Index() const {
    return collection_.IndexOf(this);
}

void TCollectionItem::Changed() const {
    collection_.changed();
}

TCollectionItem* TCollection::Items(int index) const {
    if (index < 0 || index >= Count()) throw EListError("List index out of bounds (" + IntToStr(index) + ")");
    return items_[static_cast<std::size_t>(index)].get();
}

TCollectionItem* TCollection::Add() {
    items_.push_back(CreateItem());
    changed();
    return items_.back().get();
}

void TCollection::Delete(int index) {
    // Called for its range check alone: a bad index raises EListError here, before erase could act
    // on an invalid iterator.
    Items(index);
    items_.erase(items_.begin() + index);
    changed();
}

void TCollection::Clear() {
    items_.clear();
    changed();
}

void TCollection::changed() const {
    if (onChange_) onChange_();
}

// Compares addresses, so -1 means the item is not held here.
int TCollection::IndexOf(const TCollectionItem* item) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == item) return static_cast<int>(i);
    return -1;
}

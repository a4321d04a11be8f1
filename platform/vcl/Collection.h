#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/rtl/Component.h"

class TCollection;

// One item of a collection (a status-bar panel, a grid-panel column).
class TCollectionItem : public TPersistent {
public:
    explicit TCollectionItem(TCollection& collection) : collection_(collection) {}
    TCollection& Collection() const { return collection_; }
    int Index() const;

protected:
    // Tells the collection's owner that a shown value of the item changed.
    void Changed() const;

private:
    TCollection& collection_;
};

// An owned, ordered list of items of one class, read from a resource's
// "< item ... end >" value.
class TCollection : public TPersistent {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    TCollectionItem* Items(int index) const;
    TCollectionItem* Add();
    void Delete(int index);
    void Clear();
    int IndexOf(const TCollectionItem* item) const;
    // Runs after items were added or deleted, or an item changed.
    void SetOnChange(std::function<void()> handler) { onChange_ = std::move(handler); }

protected:
    virtual std::unique_ptr<TCollectionItem> CreateItem() = 0;

private:
    friend class TCollectionItem;
    void changed() const;

    std::vector<std::unique_ptr<TCollectionItem>> items_;
    std::function<void()> onChange_;
};

// A collection of items of class Item, constructed as Item(collection).
template <class Item>
class TItemCollection : public TCollection {
public:
    Item* Items(int index) const { return static_cast<Item*>(TCollection::Items(index)); }
    Item* Add() { return static_cast<Item*>(TCollection::Add()); }

protected:
    std::unique_ptr<TCollectionItem> CreateItem() override { return std::make_unique<Item>(*this); }
};

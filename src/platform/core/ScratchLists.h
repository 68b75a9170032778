#pragma once
// Lists kept between calls, for code on a hot path that would otherwise make a fresh vector each
// call and may be re-entered (a hit's effects set off another hit): each Take() hands out a
// cleared list of its own, held until its Lease ends, and a nested Take() gets the next list.
// Once the lists have grown to their largest use, taking one costs no allocation.
#include <cstddef>
#include <deque>
#include <vector>

namespace platform {

template <class T>
class ScratchLists {
public:
    class Lease {
    public:
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease() { --_owner._depth; }
        std::vector<T>& operator*() const { return _list; }
        std::vector<T>* operator->() const { return &_list; }

    private:
        friend class ScratchLists;
        Lease(ScratchLists& owner, std::vector<T>& list) : _owner(owner), _list(list) {}
        ScratchLists& _owner;
        std::vector<T>& _list;
    };

    Lease Take() {
        if (_depth == _lists.size()) _lists.emplace_back();  // a deque: lists already leased stay put
        std::vector<T>& list = _lists[_depth++];
        list.clear();
        return Lease(*this, list);
    }

private:
    std::deque<std::vector<T>> _lists;
    std::size_t _depth = 0;
};

}  // namespace platform

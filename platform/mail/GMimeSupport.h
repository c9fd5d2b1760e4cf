#pragma once
// GMime for the mail library's own sources: initialisation once per process
// and owning pointers for its objects. Include it before any Qt header (glib
// uses "signals" as a member name).

#pragma push_macro("signals")
#undef signals
#include <gmime/gmime.h>
#pragma pop_macro("signals")

#include <memory>

namespace gmime {

void ensureInit();

struct Unref
{
    void operator()(gpointer p) const
    {
        if (p)
            g_object_unref(p);
    }
};
template <class T> using Ptr = std::unique_ptr<T, Unref>;

} // namespace gmime

// SharedState: the search's hits, handed on to the windows that follow them.
#include "main/sharedstate.h"

void SharedState::setSearchHits(const SearchHits &hits)
{
    m_searchHits = hits;
    emit searchHitsChanged(m_searchHits);
}

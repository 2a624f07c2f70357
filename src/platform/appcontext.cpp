// AppContext: the application's shared state, reached through the one object alive.
#include "platform/appcontext.h"

namespace {

// The object main() (or a test) made, as QCoreApplication keeps its instance.
AppContext *instance = nullptr;

} // namespace

AppContext::AppContext()
{
    Q_ASSERT(!instance);
    instance = this;
}

AppContext::~AppContext()
{
    instance = nullptr;
}

AppContext *AppContext::current()
{
    return instance;
}

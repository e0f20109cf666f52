/*
 * Catches in order: a VelnorError shows its own message, any other std::exception shows its what()
 * text decoded as local 8-bit, and anything else shows an empty error box.
 */
#include "Handlers.h"

#include "Dialogs.h"
#include "Errors.h"

void runGuarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const VelnorError& e) {
        Dialogs::current().error(e.message());
    } catch (const std::exception& e) {
        Dialogs::current().error(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        Dialogs::current().error(QString());
    }
}

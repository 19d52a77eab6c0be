#pragma once

#include <ibus.h>

class DictionaryService;
class LearnedWords;

// The IBus engine object: one per input context the daemon gives us. The one
// a program's field has focused is where the window's text goes.
G_BEGIN_DECLS
#define ZARNAB_TYPE_ENGINE (zarnab_engine_get_type())
GType zarnab_engine_get_type(void);
G_END_DECLS

// The word engine all engine objects share; set before the first is made.
void zarnabUseWords(DictionaryService *service, LearnedWords *words);

// The factory's "create-engine" handler; `connection` is the bus's.
IBusEngine *zarnabCreateEngine(IBusFactory *factory, const gchar *name, gpointer connection);

// The engine of the field that has the focus now, or null.
IBusEngine *zarnabFocusedEngine();
// Commits the word under way as shown, before text from elsewhere.
void zarnabFinishWord(IBusEngine *engine);

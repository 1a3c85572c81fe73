/*
 * Maps an operand to the variable kind the variables page opens on.
 */
#include "shell/navigateur/genre_page_var.h"

#include "shell/journal/message_journal.h"
#include "enregistrements/operande.h"
#include "platform/tr_text.h"

int genre_page_var(const operande& o) {
  if (o.type() <= 6) return o.type();
  const int masque = o.masque();
  // The order decides mixed masks: a mask holding both T_FLOAT and T_INT gives 4.
  if (masque & T_FLOAT) return 4;
  if (masque & T_STEP) return 5;
  if (masque & T_INT) return 3;
  if (masque & T_BOOL) return 2;
  journal_entier(UI_TEXT("messages", "Strong VarType error"), masque, 10);
  return 2;
}

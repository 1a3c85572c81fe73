// SendMail: message n of the project handed to the mail sender.
#include "runtime/fonctions/envoi_mail.h"
#include "runtime/fonctions/fonctions_systeme.h"
#include "runtime/fonctions/operandes_entiers.h"

namespace {

void sendmail(int32_t a, int32_t b, int32_t* type) {
  const operandes_entiers o = lit_entiers(a, b, type);
  range_entier(envoie_mail(o.a, o.b) ? 1 : 0, type);
}

}  // namespace

void enregistre_fonction_sendmail(fonction_integree* table) { table[121] = sendmail; }

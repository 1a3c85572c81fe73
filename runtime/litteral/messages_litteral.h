/*
 * Holds the titles and texts of the literal compiler's journal lines, each passed through UI_TEXT
 * under the "messages" context.
 */
#pragma once
// The titles and texts of the literal compiler's journal lines.
#include "platform/tr_text.h"

// The trailing space separates this title from the text that follows it.
constexpr const char* titre_editeur = UI_TEXT("messages", "literal Editor : ");
constexpr const char* titre_inconnu = UI_TEXT("messages", "Unknow caracters : ");
constexpr const char* titre_separateur = UI_TEXT("messages", "Separator needed");
constexpr const char* titre_compilation_ok = UI_TEXT("messages", "Compilation OK : ");
// Starts with " : " so that it reads as a suffix to what comes before it.
constexpr const char* texte_programme_vide = UI_TEXT("messages", " : Empty Program");
constexpr const char* texte_trop_operandes = UI_TEXT("messages", "Too many operands ");
constexpr const char* texte_structure = UI_TEXT("messages", "Program Structure Fault");
constexpr const char* texte_association = UI_TEXT("messages", "Keywords Association Fault");
constexpr const char* texte_alors = UI_TEXT("messages", "Misplaced 'Then'");
constexpr const char* texte_faire = UI_TEXT("messages", "Misplaced 'Do'");
constexpr const char* texte_tampon_plein = UI_TEXT("messages", "Buffer Rempli");
constexpr const char* texte_tampon_vide = UI_TEXT("messages", "Buffer Vide");
constexpr const char* titre_modificateur = UI_TEXT("messages", "No binary modify");
constexpr const char* titre_affectation = UI_TEXT("messages", "Affectation Required");
constexpr const char* titre_operateur = UI_TEXT("messages", "Unavailable Operator");
constexpr const char* titre_parentheses = UI_TEXT("messages", "Unavailable Parentheses");
constexpr const char* titre_types_melanges = UI_TEXT("messages", "Mixed variable type");
constexpr const char* titre_parenthese_ouvrante = UI_TEXT("messages", "Missing parenthese (");
constexpr const char* titre_separateur_operandes = UI_TEXT("messages", "Missing OP Separator");
constexpr const char* titre_parenthese_fermante = UI_TEXT("messages", "Missing parenthese )");
// These titles end in ": " so that any text placed after them is separated from the colon.
constexpr const char* titre_type_indice = UI_TEXT("messages", "Unavailable type of Index (INT) : ");
constexpr const char* titre_type_bit = UI_TEXT("messages", "Unavailable type of Bit Range (KINT) : ");
constexpr const char* titre_type_tableau = UI_TEXT("messages", "Unavailable type of Array Size (KINT) : ");
constexpr const char* titre_type_variable = UI_TEXT("messages", "Unavailable type of variable : ");
constexpr const char* titre_variable = UI_TEXT("messages", "Variable unavailable");
// A printf-style format taking one integer line number; unlike the other entries, it is not passed
// through UI_TEXT.
constexpr const char* format_correction = "(* Correction bad carrier return on line %d *)";

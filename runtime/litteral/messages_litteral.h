#pragma once
// The titles and texts of the literal compiler's journal lines.
constexpr const char* titre_editeur = "literal Editor : ";
constexpr const char* titre_inconnu = "Unknow caracters : ";
constexpr const char* titre_separateur = "Separator needed";
constexpr const char* titre_compilation_ok = "Compilation OK : ";
constexpr const char* texte_programme_vide = " : Empty Program";
constexpr const char* texte_trop_operandes = "Too many operands ";
constexpr const char* texte_structure = "Program Structure Fault";
constexpr const char* texte_association = "Keywords Association Fault";
constexpr const char* texte_alors = "Misplaced 'Then'";
constexpr const char* texte_faire = "Misplaced 'Do'";
constexpr const char* texte_tampon_plein = "Buffer Rempli";
constexpr const char* texte_tampon_vide = "Buffer Vide";
constexpr const char* titre_modificateur = "No binary modify";
constexpr const char* titre_affectation = "Affectation Required";
constexpr const char* titre_operateur = "Unavailable Operator";
constexpr const char* titre_parentheses = "Unavailable Parentheses";
constexpr const char* titre_types_melanges = "Mixed variable type";
constexpr const char* titre_parenthese_ouvrante = "Missing parenthese (";
constexpr const char* titre_separateur_operandes = "Missing OP Separator";
constexpr const char* titre_parenthese_fermante = "Missing parenthese )";
constexpr const char* titre_type_indice = "Unavailable type of Index (INT) : ";
constexpr const char* titre_type_bit = "Unavailable type of Bit Range (KINT) : ";
constexpr const char* titre_type_tableau = "Unavailable type of Array Size (KINT) : ";
constexpr const char* titre_type_variable = "Unavailable type of variable : ";
constexpr const char* titre_variable = "Variable unavailable";
constexpr const char* format_correction = "(* Correction bad carrier return on line %d *)";

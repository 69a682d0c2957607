#pragma once
// Room by what a field holds: a field of a few characters (age, hour, DDD,
// state) is as wide as its content and leaves the rest of its row to its
// neighbours; a longer one asks for room for its whole value.
// A value put in by the program is shown from its first character.
class QLineEdit;
class QWidget;

// The maximum length Qt gives a line edit that has none of its own.
inline constexpr int SEM_LIMITE_QT = 32767;

// How many characters the field holds: its mask's, its maximum length's, or
// a name's when it has no limit.
int CaracteresDoCampo(const QLineEdit& p_Campo);
// Pixels that p_Caracteres of the field's font take inside its frame.
int LarguraParaCaracteres(const QLineEdit& p_Campo, int p_Caracteres);
// Caps a short field at its content; a width the form set itself stays.
void AjustaLarguraAoConteudo(QLineEdit& p_Campo);
// The width a text field asks of its layout: its whole value, up to 40
// characters. A narrow window may give it less, never less than its minimum.
int LarguraPreferida(const QLineEdit& p_Campo);
// Every text field under p_Raiz shows the start of its value.
void MostraInicioDosTextos(QWidget* p_Raiz);
// The rows of a long record's page close together: layouts under p_Raiz keep
// at most 3 pixels between rows and 4 around their contents, so a page of
// many fields is read without scrolling at 1366x768.
void AproximaLinhas(QWidget* p_Raiz);

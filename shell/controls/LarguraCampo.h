#pragma once
// Room by what a field holds: a field of a few characters (age, hour, DDD,
// state) is as wide as its content and leaves the rest of its row to its
// neighbours; a longer one keeps at least a readable part of its value.
// A value put in by the program is shown from its first character.
class QLineEdit;
class QWidget;

// How many characters the field holds: its mask's, its maximum length's, or
// a name's when it has no limit.
int CaracteresDoCampo(const QLineEdit& p_Campo);
// Pixels that p_Caracteres of the field's font take inside its frame.
int LarguraParaCaracteres(const QLineEdit& p_Campo, int p_Caracteres);
// Caps a short field at its content and gives a long one its minimum; a
// width the form set itself stays.
void AjustaLarguraAoConteudo(QLineEdit& p_Campo);
// Every text field under p_Raiz shows the start of its value.
void MostraInicioDosTextos(QWidget* p_Raiz);

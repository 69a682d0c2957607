#pragma once
// Window routines: emptying the keyboard and mouse queues, hiding the tabs of
// a page control, removing an action, a form placed in a panel, the key of an
// open form, and the integer tag that forms and controls carry.
#include <QString>

class QObject;
class QTabWidget;
class QWidget;

// The integer tag of a form or control (0 when never set).
int Tag(const QObject* p_Objeto);
void DefineTag(QObject* p_Objeto, int p_Tag);
// The help context of a form (0 when never set): 900 marks a form opened in
// exclusive mode, 1 a form that is never opened twice.
int HelpContext(const QObject* p_Objeto);
void DefineHelpContext(QObject* p_Objeto, int p_Contexto);

// Drops the keyboard (key presses, releases and the shortcuts they would
// fire) or the mouse input (moves, buttons, double clicks, wheel) that is
// already waiting when the call is made. Nothing is processed by the call
// itself: the input is dropped as the event loop comes to it, until the
// loop has delivered what was waiting and is idle again. Input that the
// program sends itself after the call gets through.
void LimpaBufferTeclado();
void LimpaBufferMouse();

// Every tab of the page control is hidden; its pages stay and are switched by
// code (setCurrentIndex).
void OcultaAbasPageControl(QTabWidget* p_PageControl);

// Frees the first action whose objectName is exactly p_Nome. The list is a
// widget's or an action group's actions, or else the QAction children of the
// object, in order. Nothing when none has that name.
void RemoveAcaoPorNome(QObject* p_ListaAcoes, const QString& p_Nome);

// Creates the registered class's form (RegistroFormularios.h), sets its tag,
// places it in the panel filling it, and returns it still hidden. Raises
// EClasseNaoEncontrada for an unknown class.
QWidget* CriaFormularioNoPainel(int p_Tag, const QString& p_Classe, QWidget* p_Painel);

// The key of an open form instance: its objectName, "_" and a number that no
// other live form shares.
QString IdentificadorFormulario(const QWidget* p_Formulario);

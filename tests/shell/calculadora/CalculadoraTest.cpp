/*
 * Checks the calculator twice: as a bare TCalculadora, then through its window. Tecla turns each
 * key name of a table row into a call, and after the last key the display, the two panels and the
 * tape are compared. Each row gets its own calculator, and Ativa comes before the first key
 * because it takes the starting caption. The window test sends real key events instead and reads
 * the labels.
 */
#include "core/widgets/Janelas.h"
#include "shell/calculadora/Calculadora.h"
#include "shell/calculadora/FrmCalc.h"
#include "tests/shell/ComBancoShell.h"

#include <QLabel>
#include <QPushButton>
#include <QApplication>
#include <QKeyEvent>

namespace {

// Keys as the window sends them: digits and ",", the operators, "=",
// "RAIZ", "1/x", "%", "±", "C", "CE", "MS", "M+", "MT", "MC" and the formats ",00", ",0000", "PF".
void Tecla(TCalculadora& c, const QString& t)
{
    // Names are compared whole before a text is split, so "1/x" is never taken for 1, / and x. A
    // text that matches no name goes in one character at a time: "200" makes three Digito calls.
    if (t == "=") c.Igual();
    else if (t == "RAIZ") c.Raiz();
    else if (t == "1/x") c.Reciproco();
    else if (t == "%") c.Porcentagem();
    else if (t == "±") c.Sinal();
    else if (t == "C") c.Corrige();
    else if (t == "CE") c.Limpa();
    else if (t == "MS") c.MemoriaGuarda();
    else if (t == "M+") c.MemoriaSoma();
    else if (t == "MT") c.MemoriaTraz();
    else if (t == "MC") c.MemoriaLimpa();
    else if (t == ",00") c.DefineFormato("2");
    else if (t == ",0000") c.DefineFormato("4");
    else if (t == "PF") c.DefineFormato("F");
    else if (t == "+" || t == "-" || t == "x" || t == "/") c.Operador(t.at(0));
    else
        for (QChar ch : t)
            c.Digito(ch);
}

struct TCaso {
    const char* nome;
    QString inicio;      // the display's caption at opening
    QStringList teclas;
    QString visor;
    QString indicador;
    QString mensagem;
    QStringList fita;    // newest first: value and label of each entry, as far as given
};

TEST(Calculadora, OsExemplosDaCalculadora)
{
    // Operators run from left to right: 10 - 4 x 3 gives 6 x 3 = 18, not -2. A percentage is taken
    // of the first operand, so 200 + 10 % shows 20 and "=" then gives 220. In the first two rows
    // the result 7 reaches the tape only when the next digit starts another number.
    const TCaso casos[] = {
        {"3 + 4 = 7", "0", {"3", "+", "4", "="}, "7", "ON", "", {"4", "+", "3", "+"}},
        {"um dígito depois do resultado inicia outro número", "0", {"3", "+", "4", "=", "2"}, "2", "ON", "",
         {"7", "=", "4", "+", "3", "+"}},
        {"8 / 0", "0", {"8", "/", "0", "="}, "0", "ERRO", " DIVISÃO POR ZERO ", {}},
        {"200 + 10 %", "0", {"200", "+", "10", "%"}, "20", "ON", "", {}},
        {"200 + 10 % =", "0", {"200", "+", "10", "%", "="}, "220", "ON", "", {}},
        {"raiz de 9", "0", {"9", "RAIZ"}, "3", "ON", "", {"9", "RAIZ"}},
        {"raiz de negativo", "0", {"4", "±", "-", "RAIZ"}, "-4", "ERRO", "RAIZ DE NÚMERO NEGATIVO", {}},
        {"recíproco de 0", "0", {"0", "1/x"}, "0", "ERRO", " DIVISÃO POR ZERO ", {}},
        {"recíproco de 4", "0", {"4", "1/x"}, "0,25", "ON", "", {"4", "1/x"}},
        {"1234,5 em ,00", "1234,5", {",00"}, "1.234,50", "ON", "", {}},
        {"1234,5 em ,0000", "1234,5", {",0000"}, "1.234,5000", "ON", "", {}},
        {"1234,5 livre", "1234,5", {",00", "PF"}, "1234,5", "ON", "", {}},
        {"abrindo em 0 nada é carregado", "0", {"+", "1", "="}, "1", "ON", "", {}},
        {"abrindo em 15,5", "15,5", {"+", "1", "="}, "16,5", "ON", "", {"1", "+", "15,5", "+"}},
        {"o visor com milhares é lido sem os pontos", "1234,5", {",00", "+", "1", "="}, "1.235,50", "ON", "", {}},
        {"memória", "0", {"12", "MS", "C", "3", "M+"}, "3", "ON", "MEMO - 15", {}},
        {"memória trazida depois do CE", "0", {"12", "MS", "C", "3", "M+", "CE", "MT"}, "15", "ON", "", {}},
        {"formato depois de um resultado", "0", {"1234,5", "+", "0", "=", ",00"}, "1.234,50", "ON", "", {}},
        {"subtração e multiplicação", "0", {"10", "-", "4", "x", "3", "="}, "18", "ON", "", {}},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        TCalculadora calc;
        calc.Ativa(c.inicio);
        for (const QString& t : c.teclas)
            Tecla(calc, t);
        EXPECT_EQ(calc.Visor, c.visor);
        EXPECT_EQ(calc.PainelErro, c.indicador);
        EXPECT_EQ(calc.PainelOper, c.mensagem);
        // The list holds pairs, so i / 2 is the tape position: items 0 and 1 describe entry 0,
        // items 2 and 3 entry 1. An empty list leaves the tape unchecked.
        for (int i = 0; i + 1 < c.fita.size(); i += 2) {
            EXPECT_EQ(calc.ValoresFita[i / 2], c.fita[i]) << i / 2;
            EXPECT_EQ(calc.RotulosFita[i / 2], c.fita[i + 1]) << i / 2;
        }
        EXPECT_TRUE(!calc.PrimeiroOperando || calc.Acumulador == 0);  // the invariant
    }
}

TEST(Calculadora, ADecimaTerceiraEntradaEmpurraAMaisAntigaECELimpaAFita)
{
    TCalculadora calc;
    calc.Ativa("0");
    // Number i ends at position 13 - i, so 13 stands at 0 and 2 at 11. The push makes no beep.
    for (int i = 1; i <= 13; ++i) {
        Tecla(calc, QString::number(i));
        calc.Operador('+');
    }
    EXPECT_EQ(calc.ValoresFita[0], "13");
    EXPECT_EQ(calc.ValoresFita[11], "2");  // "1" is gone
    EXPECT_EQ(calc.Bipes, 0);
    // Sets a format other than "F", so that the check after CE proves a reset.
    calc.DefineFormato("2");
    Tecla(calc, "CE");
    for (int i = 0; i < TCalculadora::TAMANHO_FITA; ++i) {
        EXPECT_EQ(calc.ValoresFita[i], "0");
        EXPECT_EQ(calc.RotulosFita[i], "");
    }
    EXPECT_EQ(calc.Formato, "F");
    EXPECT_EQ(calc.ModoLabel(), "FLUTUANTE");
    EXPECT_EQ(calc.Visor, "0");
}

TEST(Calculadora, UmaVirgulaPorNumero)
{
    TCalculadora calc;
    calc.Ativa("0");
    Tecla(calc, ",");
    EXPECT_EQ(calc.Visor, "0,");
    EXPECT_FALSE(calc.PontoHabilitado);
    Tecla(calc, "5");
    calc.Igual();
    EXPECT_TRUE(calc.PontoHabilitado);
}

// sendEvent delivers at once, so the labels can be read right after it. With p_Texto empty, the
// window has to recognise the key by its code and modifier.
void Aperta(QWidget& w, int p_Tecla, Qt::KeyboardModifiers p_Mod = Qt::NoModifier, const QString& p_Texto = {})
{
    QKeyEvent e(QEvent::KeyPress, p_Tecla, p_Mod, p_Texto);
    QApplication::sendEvent(&w, &e);
}

// The window: keys reach it, its buttons never take the focus, "R" copies.
TEST(FrmCalc, AsTeclasDaJanelaEOResultadoCopiado)
{
    TfrmCalc janela;
    janela.pnlVisor->setText("0");
    janela.show();
    janela.activateWindow();
    QApplication::setActiveWindow(&janela);
    QCoreApplication::processEvents();
    // Qt gives keys first to the widget with the focus, so a button that took it on a click would
    // come before the window.
    for (QPushButton* b : janela.findChildren<QPushButton*>())
        EXPECT_EQ(b->focusPolicy(), Qt::NoFocus) << b->objectName().toStdString();
    Aperta(janela, Qt::Key_3);
    Aperta(janela, Qt::Key_Plus);
    Aperta(janela, Qt::Key_4);
    Aperta(janela, Qt::Key_Return);
    EXPECT_EQ(janela.pnlVisor->text(), "7");
    EXPECT_EQ(janela.findChild<QLabel*>("pnlVal1")->text(), "4");
    EXPECT_EQ(janela.findChild<QLabel*>("pnlOperan1")->text(), "+");
    Aperta(janela, Qt::Key_5, Qt::ShiftModifier);  // "%"
    // The percentage also works on a finished result: 7 % of 7 is 0,49.
    EXPECT_EQ(janela.pnlVisor->text(), "0,49");
    Aperta(janela, Qt::Key_R);
    EXPECT_EQ(Tag(janela.BtnOkCopiar), 1);
    EXPECT_EQ(janela.result(), QDialog::Accepted);
}

}  // namespace

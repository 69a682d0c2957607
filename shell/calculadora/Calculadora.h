#pragma once
// The desk calculator's state machine: an accumulator with one pending
// operation, a memory, three display formats and a tape of the last twelve
// entries. The window only shows this state and feeds it its keys.
#include <QString>

#include <array>

class TCalculadora {
public:
    static constexpr int TAMANHO_FITA = 12;

    // Resets everything from the starting display text (Activation).
    void Ativa(const QString& p_Legenda);
    void Digito(QChar p_Caractere);  // '0'..'9' or ','
    void Operador(QChar p_Operador);  // '+', '-', 'x' or '/'
    void Igual();
    void Raiz();
    void Reciproco();
    void Sinal();
    void Porcentagem();
    void Corrige();
    void Limpa();
    void MemoriaGuarda();
    void MemoriaSoma();
    void MemoriaTraz();
    void MemoriaLimpa();
    void DefineFormato(const QString& p_Formato);  // "F", "2" or "4"

    // The display text as a number: thousands points dropped, decimal comma.
    static double LeNumero(const QString& p_Texto);
    // The shortest text of a number, with a decimal comma and no thousands points.
    static QString TextoSimples(double p_Valor);
    QString Formata(double p_Valor) const;
    QString ModoLabel() const;

    // What the window shows.
    QString Visor = QStringLiteral("0");
    QString PainelErro = QStringLiteral("ON");
    QString PainelOper;
    QString OpDisplay;
    bool PontoHabilitado = true;
    std::array<QString, TAMANHO_FITA> ValoresFita;
    std::array<QString, TAMANHO_FITA> RotulosFita;
    int Bipes = 0;  // errors the window signals with a beep

    double Acumulador = 0, Operando = 0, Memoria = 0;
    int Operacao = 0;  // 0 none, 1 add, 2 subtract, 3 multiply, 4 divide
    QString UltimaOperacao;
    QString Formato = QStringLiteral("F");
    QString Indicador = QStringLiteral("ON");
    QString Mensagem;
    bool ResultadoExibido = false, DigitosDigitados = false, PrimeiroOperando = true, NovaCadeia = true;

private:
    void MovimentaResultados();
    void AtualizaMsg();
    void MostraFormato(double p_Valor);
    void Erro(const QString& p_Mensagem);
    // Shows indicator and message, then resets them for the next display.
    void MostraEReiniciaMsg();
    // A result of "=" on the display goes to the tape and a new chain starts.
    void FechaCadeia();
};

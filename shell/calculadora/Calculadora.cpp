/*
 * Turns key presses into display text and results, working strictly from left to right. Digito
 * builds a number as text in Visor; Operador first applies the operation still pending and then
 * records its own; Igual reads Visor back and applies the pending operation to Acumulador.
 * NovaCadeia, PrimeiroOperando, DigitosDigitados and ResultadoExibido together decide whether the
 * next key extends, replaces or consumes the display. For 5 + 3 x 2 = the accumulator goes through
 * 5, 8 and 16.
 */
#include "shell/calculadora/Calculadora.h"

#include <QLocale>

#include <cmath>

namespace {
const QString ERRO_DIVISAO = QStringLiteral(" DIVISÃO POR ZERO ");

QString SemZerosFinais(QString p_Texto)
{
    // The comma test protects whole numbers: 100 must not shrink to 1, while 2,5000000000 becomes
    // 2,5 and 7,0000000000 loses its comma as well.
    if (p_Texto.contains(QLatin1Char(','))) {
        while (p_Texto.endsWith(QLatin1Char('0')))
            p_Texto.chop(1);
        if (p_Texto.endsWith(QLatin1Char(',')))
            p_Texto.chop(1);
    }
    // A tiny negative value rounds to -0,0000000000 and arrives here as -0; the sign is dropped
    // too.
    return p_Texto == QLatin1String("-0") ? QStringLiteral("0") : p_Texto;
}
// The free pattern "0.##########".
QString TextoLivre(double p_Valor)
{
    QString t = QString::number(p_Valor, 'f', 10);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return SemZerosFinais(t);
}
}  // namespace

double TCalculadora::LeNumero(const QString& p_Texto)
{
    // The points must go before the comma becomes one, or the decimals would be lost: 1.234,50
    // turns into 1234.50. Empty or unreadable text gives 0.
    QString t = p_Texto.trimmed();
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}

QString TCalculadora::TextoSimples(double p_Valor)
{
    QString t = QString::number(p_Valor, 'g', 15);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

QString TCalculadora::Formata(double p_Valor) const
{
    // Only the two fixed formats group thousands: 1234.5 shows as 1.234,50 with "2" but as 1234,5
    // in the free format.
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    if (Formato == QLatin1String("2"))
        return br.toString(p_Valor, 'f', 2);
    if (Formato == QLatin1String("4"))
        return br.toString(p_Valor, 'f', 4);
    return TextoLivre(p_Valor);
}

QString TCalculadora::ModoLabel() const
{
    if (Formato == QLatin1String("2"))
        return QStringLiteral(",00");
    if (Formato == QLatin1String("4"))
        return QStringLiteral(",0000");
    return QStringLiteral("FLUTUANTE");
}

void TCalculadora::MostraFormato(double p_Valor)
{
    Visor = Formata(p_Valor);
}

void TCalculadora::AtualizaMsg()
{
    PainelErro = Indicador;
    PainelOper = Mensagem;
}

void TCalculadora::MostraEReiniciaMsg()
{
    // The panels keep the copied texts while the sources are reset, so an error stays visible
    // until the next AtualizaMsg shows ON again.
    AtualizaMsg();
    Mensagem.clear();
    Indicador = QStringLiteral("ON");
}

void TCalculadora::Erro(const QString& p_Mensagem)
{
    // Only records the error; the caller must still run MostraEReiniciaMsg to bring it to the
    // panels.
    ++Bipes;
    Indicador = QStringLiteral("ERRO");
    Mensagem = p_Mensagem;
}

void TCalculadora::MovimentaResultados()
{
    // Runs from the end so that each row is copied before it is overwritten. The oldest entry
    // drops out and index 0 receives the newest.
    for (int i = TAMANHO_FITA - 1; i > 0; --i) {
        ValoresFita[i] = ValoresFita[i - 1];
        RotulosFita[i] = RotulosFita[i - 1];
    }
    ValoresFita[0] = Visor;
    RotulosFita[0] = UltimaOperacao;
}

void TCalculadora::Ativa(const QString& p_Legenda)
{
    Visor = p_Legenda == QLatin1String("0") ? QStringLiteral("0") : p_Legenda;
    Mensagem.clear();
    Indicador = QStringLiteral("ON");
    UltimaOperacao.clear();
    Acumulador = Operando = Memoria = 0;
    Operacao = 0;
    PrimeiroOperando = NovaCadeia = true;
    DigitosDigitados = ResultadoExibido = false;
    Formato = QStringLiteral("F");
    AtualizaMsg();
    OpDisplay.clear();
    for (QString& r : RotulosFita)
        r.clear();
    PontoHabilitado = true;
    const QString t = p_Legenda.trimmed();
    if (!t.isEmpty()) {
        bool ok = false;
        QString n = t;
        n.remove(QLatin1Char('.'));
        n.replace(QLatin1Char(','), QLatin1Char('.'));
        const double v = n.toDouble(&ok);
        // A nonzero start value counts as typed: 1.234,50 is shown as 1234,5, further digits
        // extend it and an operator takes it as the first operand. Zero or unreadable text leaves
        // DigitosDigitados false, so the first digit replaces it.
        if (ok && v != 0) {
            Operando = v;
            DigitosDigitados = true;
            ResultadoExibido = false;
            NovaCadeia = PrimeiroOperando = true;
            MostraFormato(Operando);
            if (Visor.contains(QLatin1Char(',')))
                PontoHabilitado = false;
        }
    }
}

void TCalculadora::FechaCadeia()
{
    // MovimentaResultados records whatever Visor holds, so the total goes there first, with up to
    // 15 significant digits whatever the display format.
    Visor = TextoSimples(Acumulador);
    UltimaOperacao = QStringLiteral("=");
    MovimentaResultados();
    Operando = Acumulador = 0;
    Operacao = 0;
    PrimeiroOperando = true;
    Indicador = QStringLiteral("ON");
    Mensagem.clear();
    AtualizaMsg();
    NovaCadeia = true;
}

void TCalculadora::Digito(QChar p_Caractere)
{
    AtualizaMsg();
    if (!ResultadoExibido) {
        // A formatted zero such as 0,00 is replaced by the new digit, but the same text typed by
        // hand has already disabled the comma and is extended, so 0,005 can be entered.
        const bool novo = Visor == QLatin1String("0") ||
                          ((Visor == QLatin1String("0,00") || Visor == QLatin1String("0,0000")) && PontoHabilitado) ||
                          !DigitosDigitados;
        if (novo)
            Visor = p_Caractere == QLatin1Char(',') ? QStringLiteral("0") : QString();
    } else if (!NovaCadeia) {
        FechaCadeia();
        Visor.clear();
        PontoHabilitado = true;
    }
    Visor += p_Caractere;
    ResultadoExibido = false;
    DigitosDigitados = true;
    if (p_Caractere == QLatin1Char(','))
        PontoHabilitado = false;
}

void TCalculadora::Operador(QChar p_Operador)
{
    // Within a chain, the pending operation must be applied before Operacao is overwritten. Igual
    // clears DigitosDigitados, so the later call does not count the number twice; pressing two
    // operators in a row just replaces the first.
    if (NovaCadeia)
        NovaCadeia = false;
    else if (DigitosDigitados)
        Igual();
    const QString legenda(p_Operador);
    // The root's own tape row holds its input; this adds a row with its result beside the operator
    // that now uses it.
    if (UltimaOperacao == QLatin1String("RAIZ")) {
        UltimaOperacao = legenda == QLatin1String("/") ? QStringLiteral("÷") : legenda;
        MovimentaResultados();
        ResultadoExibido = true;
    }
    Operacao = p_Operador == QLatin1Char('+') ? 1 : p_Operador == QLatin1Char('-') ? 2 : p_Operador == QLatin1Char('x') ? 3 : 4;
    UltimaOperacao = legenda == QLatin1String("/") ? QStringLiteral("÷") : legenda;
    OpDisplay = legenda;
    // True here only for the first number of a chain, which the new operation loads into the
    // accumulator.
    if (DigitosDigitados)
        Igual();
    ResultadoExibido = false;
    DigitosDigitados = false;
}

void TCalculadora::Igual()
{
    Operando = LeNumero(Visor);
    // With a result already on display nothing is computed, so repeating "=" just shows the total
    // again.
    if (!ResultadoExibido && !NovaCadeia) {
        if (!PrimeiroOperando)
            OpDisplay = QStringLiteral(">>");
        switch (Operacao) {
        case 1:
            Acumulador = Acumulador + Operando;
            break;
        case 2:
            Acumulador = PrimeiroOperando ? Operando - Acumulador : Acumulador - Operando;
            break;
        case 3:
            Acumulador = PrimeiroOperando ? Operando : Acumulador * Operando;
            break;
        case 4:
            if (PrimeiroOperando)
                Acumulador = Operando;
            else if (Operando != 0)
                Acumulador = Acumulador / Operando;
            else {
                Erro(ERRO_DIVISAO);
                Acumulador = 0;
            }
            break;
        default:
            break;
        }
        if (Operacao != 0)
            PrimeiroOperando = false;
        // Must precede MostraFormato, so that the tape gets the number entered and not the result.
        MovimentaResultados();
        DigitosDigitados = false;
    }
    MostraFormato(Acumulador);
    PontoHabilitado = true;
    MostraEReiniciaMsg();
    if (!NovaCadeia)
        ResultadoExibido = true;
}

void TCalculadora::Raiz()
{
    UltimaOperacao = QStringLiteral("RAIZ");
    Operando = LeNumero(Visor);
    // The accumulator is what gets rooted; the display is used only when it is zero. Thus 9 gives
    // 3, with 9 on the tape.
    if (Acumulador == 0)
        Acumulador = Operando;
    if (Acumulador >= 0)
        Acumulador = std::sqrt(Acumulador);
    else
        Erro(QStringLiteral("RAIZ DE NÚMERO NEGATIVO"));
    MovimentaResultados();
    MostraFormato(Acumulador);
    MostraEReiniciaMsg();
    ResultadoExibido = true;
    // The result becomes the left operand of the next operator: with PrimeiroOperando still true,
    // √9 x 2 would load 2 instead of giving 6.
    NovaCadeia = DigitosDigitados = PrimeiroOperando = false;
}

void TCalculadora::Reciproco()
{
    UltimaOperacao = QStringLiteral("1/x");
    Operando = LeNumero(Visor);
    if (Acumulador == 0 && Operando != 0)
        Acumulador = Operando;
    // The accumulator stays 0 on error, as it can be zero here only when the display was zero too.
    if (Acumulador != 0)
        Acumulador = 1 / Acumulador;
    else
        Erro(ERRO_DIVISAO);
    MovimentaResultados();
    MostraFormato(Acumulador);
    MostraEReiniciaMsg();
    ResultadoExibido = true;
    NovaCadeia = DigitosDigitados = PrimeiroOperando = false;
}

void TCalculadora::Sinal()
{
    Operando = LeNumero(Visor);
    if (Acumulador != 0) {
        Acumulador = -Acumulador;
        MostraFormato(Acumulador);
    } else {
        // Visor is the lasting effect here: the next Igual reads the negated number back from it.
        Operando = -Operando;
        MostraFormato(Operando);
    }
}

void TCalculadora::Porcentagem()
{
    // A percentage of the accumulator replaces the number typed: 200 + 10 % shows 20, and "=" then
    // gives 220.
    Operando = LeNumero(Visor) * Acumulador / 100;
    MostraFormato(Operando);
}

void TCalculadora::Corrige()
{
    // Accumulator and pending operation survive, so 5 + 3, corrected to 4, still gives 9.
    Operando = 0;
    Visor = QStringLiteral("0");
    PontoHabilitado = true;
    DigitosDigitados = false;
}

void TCalculadora::Limpa()
{
    for (int i = 0; i < TAMANHO_FITA; ++i) {
        RotulosFita[i].clear();
        ValoresFita[i] = QStringLiteral("0");
    }
    Visor = QStringLiteral("0");
    // Memoria is left alone; only Ativa and MemoriaLimpa zero it.
    Operando = Acumulador = 0;
    Operacao = 0;
    PrimeiroOperando = true;
    Indicador = QStringLiteral("ON");
    Mensagem.clear();
    AtualizaMsg();
    Formato = QStringLiteral("F");
    PontoHabilitado = true;
    NovaCadeia = true;
    DigitosDigitados = ResultadoExibido = false;
}

void TCalculadora::MemoriaGuarda()
{
    // The displayed text is what counts: with two decimals, 10 / 3 is stored as 3.33.
    Memoria = LeNumero(Visor);
    Mensagem = QStringLiteral("MEMO - ") + TextoLivre(Memoria);
    PainelOper = Mensagem;
}

void TCalculadora::MemoriaSoma()
{
    Memoria += LeNumero(Visor);
    Mensagem = QStringLiteral("MEMO - ") + TextoLivre(Memoria);
    PainelOper = Mensagem;
}

void TCalculadora::MemoriaLimpa()
{
    Memoria = 0;
    Mensagem.clear();
    PainelOper = Mensagem;
}

void TCalculadora::MemoriaTraz()
{
    AtualizaMsg();
    if (!ResultadoExibido) {
        Visor = TextoSimples(Memoria);
    } else if (!NovaCadeia) {
        FechaCadeia();
        Visor = TextoSimples(Memoria);
    }
    // The recalled value behaves as typed, so a second comma must be barred when it already has
    // one.
    PontoHabilitado = !Visor.contains(QLatin1Char(','));
    ResultadoExibido = false;
    DigitosDigitados = true;
}

void TCalculadora::DefineFormato(const QString& p_Formato)
{
    Formato = p_Formato;
    // A first operand not yet taken stays out of the accumulator, or the
    // next "=" would count it twice.
    if (PrimeiroOperando) {
        MostraFormato(Operando);
        return;
    }
    if (Acumulador == 0)
        Acumulador = Operando;
    MostraFormato(Acumulador);
}

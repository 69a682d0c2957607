/*
 * Prepares rows of ESCREVENTE for writing and creates or loads the objects that hold them.
 * PodeGravar trims the typed texts, then reports empty optional columns in LISTA_NULOS and empty
 * required ones in LISTA_NAO_NULOS. NovoRegistro fills in the defaults of a new row, and
 * DefineGeneratorFinal supplies a key to an object that has none.
 */
#include "registers/escreventes/EscreventeCTR.h"

#include "core/base/Texto.h"

bool TEscreventeCTR::PodeGravar(const QString& p_Operacao)
{
    if (p_Operacao == OP_EXCLUIR)
        return true;
    // Trimming comes before the checks, so a NOME made of blanks becomes empty and is reported as
    // missing.
    NOME = Apara(NOME);
    CARGO = Apara(CARGO);
    CARGO_ZUZADADI = Apara(CARGO_ZUZADADI);
    CPF = Apara(CPF);
    LISTA_NULOS.clear();
    LISTA_NAO_NULOS.clear();
    // The pairs point at the members themselves, so the loop sees CPF as trimmed above.
    const std::pair<const char*, const QString*> opcionais[] = {
        {"PODE_INCLUIR_NASCIMENTO", &PODE_INCLUIR_NASCIMENTO}, {"PODE_INCLUIR_OBITO", &PODE_INCLUIR_OBITO},
        {"PODE_INCLUIR_CASAMENTO", &PODE_INCLUIR_CASAMENTO},   {"INFORMA_CERTIDAO_NASC", &INFORMA_CERTIDAO_NASC},
        {"INFORMA_CERTIDAO_OBITO", &INFORMA_CERTIDAO_OBITO},   {"INFORMA_CERTIDAO_CASA", &INFORMA_CERTIDAO_CASA},
        {"CPF", &CPF}};
    for (const auto& [coluna, valor] : opcionais)
        if (valor->isEmpty())
            LISTA_NULOS << QString::fromLatin1(coluna);
    if (CODESCREVENTE == 0)
        LISTA_NAO_NULOS << QStringLiteral("CODESCREVENTE");
    // The result is true even when names are added here; a missing value shows in LISTA_NAO_NULOS,
    // not in the return.
    const std::pair<const char*, const QString*> obrigatorios[] = {
        {"NOME", &NOME}, {"CARGO", &CARGO}, {"CARGO_ZUZADADI", &CARGO_ZUZADADI}, {"ESCREVENTE", &ESCREVENTE},
        {"STATUS", &STATUS}};
    for (const auto& [coluna, valor] : obrigatorios)
        if (valor->isEmpty())
            LISTA_NAO_NULOS << QString::fromLatin1(coluna);
    return true;
}

void TEscreventeCTR::DefineGeneratorFinal()
{
    // A key above zero is kept; zero or less takes one from the generator.
    if (CODESCREVENTE <= 0)
        CODESCREVENTE = int(RetornaGenerator(*this, 1));
}

void TEscreventeCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                           QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                           QString& p_FiltroInativo)
{
    p_Select = QStringLiteral(
        "SELECT NOME, CARGO, CARGO_ZUZADADI, ESCREVENTE, CODESCREVENTE, STATUS, PODE_INCLUIR_NASCIMENTO, "
        "PODE_INCLUIR_OBITO, PODE_INCLUIR_CASAMENTO, INFORMA_CERTIDAO_NASC, INFORMA_CERTIDAO_OBITO, "
        "INFORMA_CERTIDAO_CASA");
    p_From = QStringLiteral("FROM ESCREVENTE");
    p_WhereFixo.clear();
    p_WhereFiltro = QStringLiteral("WHERE CODESCREVENTE IS NULL");
    p_Order = QStringLiteral("ORDER BY NOME");
    // These letters must match the STATUS that NovoRegistro sets, or new rows would drop out of
    // the active filter.
    p_FiltroAtivo = QStringLiteral("STATUS = 'A'");
    p_FiltroInativo = QStringLiteral("STATUS = 'I'");
}

std::unique_ptr<TEscreventeCTR> TEscreventeCTR::CarregaObjeto(const QString& p_Codigo, const QString& p_Status,
                                                              const QString& p_ListaDeCampos)
{
    auto objeto = std::make_unique<TEscreventeCTR>();
    if (SomenteNumeros(p_Codigo))
        Consultar(*objeto, p_Codigo, p_Status, p_ListaDeCampos);
    return objeto;
}

std::unique_ptr<TEscreventeCTR> TEscreventeCTR::NovoRegistro()
{
    auto objeto = std::make_unique<TEscreventeCTR>();
    // The 1 is added outside the call: if RetornaGenerator gives 41, the provisional key is 42.
    objeto->CODESCREVENTE = int(RetornaGenerator(*objeto, 0) + 1);
    objeto->STATUS = QStringLiteral("A");
    // Pointers let the loop write to the object's own fields; a filled "N" also keeps them out of
    // LISTA_NULOS.
    for (QString* flag : {&objeto->PODE_INCLUIR_NASCIMENTO, &objeto->PODE_INCLUIR_OBITO,
                          &objeto->PODE_INCLUIR_CASAMENTO, &objeto->INFORMA_CERTIDAO_NASC,
                          &objeto->INFORMA_CERTIDAO_OBITO, &objeto->INFORMA_CERTIDAO_CASA})
        *flag = QStringLiteral("N");
    return objeto;
}

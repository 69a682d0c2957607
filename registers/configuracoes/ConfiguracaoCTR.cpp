/*
 * Saves settings by replacing whole rows: each one adds a DELETE and an INSERT to the current
 * script, which then runs once. Catalog entries supply the keys for both saving and reading, and
 * reading falls back to the entry's default.
 */
#include "registers/configuracoes/ConfiguracaoCTR.h"

#include "core/data/DMClient.h"
#include "core/data/FactorySQL.h"

TConfiguracaoCTR::TConfiguracaoCTR(const QString& p_Maquina, const QString& p_Identificador,
                                   const QString& p_Parametro, const QString& p_Conteudo)
{
    MAQUINA = p_Maquina;
    IDENTIFICADOR = p_Identificador;
    PARAMETRO = p_Parametro;
    CONTEUDO = p_Conteudo;
}

bool TConfiguracaoCTR::PodeGravar(const QString& p_Operacao)
{
    // A delete needs no column lists, so it leaves them untouched.
    if (p_Operacao == OP_EXCLUIR)
        return true;
    // The lists are rebuilt at each call; otherwise a column empty in an earlier save would still
    // count as null.
    LISTA_NULOS.clear();
    LISTA_NAO_NULOS.clear();
    const std::pair<const char*, const QString*> colunas[] = {
        {"MAQUINA", &MAQUINA}, {"IDENTIFICADOR", &IDENTIFICADOR}, {"PARAMETRO", &PARAMETRO}, {"CONTEUDO", &CONTEUDO}};
    for (const auto& [coluna, valor] : colunas)
        if (valor->isEmpty())
            LISTA_NULOS << QString::fromLatin1(coluna);
    return true;
}

std::unique_ptr<TConfiguracaoCTR> TConfiguracaoCTR::CarregaObjeto(const QString& p_Maquina,
                                                                  const QString& p_Identificador,
                                                                  const QString& p_Parametro)
{
    auto objeto = std::make_unique<TConfiguracaoCTR>();
    const QString condicao = QStringLiteral("MAQUINA = ") + TFactorySQL::QuotedStr(p_Maquina) +
                             QStringLiteral(" AND IDENTIFICADOR = ") + TFactorySQL::QuotedStr(p_Identificador) +
                             QStringLiteral(" AND PARAMETRO = ") + TFactorySQL::QuotedStr(p_Parametro);
    Consultar(*objeto, QString(), QString(), QString(), condicao);
    return objeto;
}

std::unique_ptr<TConfiguracaoCTR> TConfiguracaoCTR::NovoRegistro()
{
    return std::make_unique<TConfiguracaoCTR>();
}

bool TConfiguracaoCTR::AdicionaSubstituicao(TConfiguracaoCTR& p_Objeto)
{
    // The DELETE must come first, or it would remove the row just inserted. A refused DELETE also
    // skips the INSERT.
    return Excluir(p_Objeto) && Inserir(p_Objeto);
}

bool TConfiguracaoCTR::GravaConfiguracoes(const std::vector<std::unique_ptr<TConfiguracaoCTR>>& p_Linhas)
{
    // Drops statements left from earlier work, so that only these rows are run.
    InicializaScript();
    for (const auto& linha : p_Linhas)
        if (!linha || !AdicionaSubstituicao(*linha)) {
            // Discards the rows already appended, so a later save cannot run half of this list.
            InicializaScript();
            return false;
        }
    return GravaScriptNoBanco();
}

std::unique_ptr<TConfiguracaoCTR> TConfiguracaoCTR::DoCatalogo(const TItemConfiguracao& p_Item,
                                                               const QString& p_Conteudo, int p_IdUsuario,
                                                               const QString& p_Identificador)
{
    // The entry's own identifier wins; the caller's is used only when the entry has none.
    return std::make_unique<TConfiguracaoCTR>(CatalogoConfiguracoes::Maquina(p_Item.dono, p_IdUsuario),
                                              p_Item.identificador.isEmpty() ? p_Identificador : p_Item.identificador,
                                              p_Item.parametro, p_Conteudo);
}

QString TConfiguracaoCTR::LeConfiguracao(const TItemConfiguracao& p_Item, int p_IdUsuario,
                                         const QString& p_Identificador)
{
    TDMClient* cliente = DMClient();
    if (!cliente)
        return p_Item.padrao;
    // The row is built only for its key, so reading and saving derive the same three values.
    const auto linha = DoCatalogo(p_Item, QString(), p_IdUsuario, p_Identificador);
    return CatalogoConfiguracoes::ValorOuPadrao(
        p_Item, cliente->RetornaConteudoConfiguracao(linha->MAQUINA, linha->IDENTIFICADOR, linha->PARAMETRO));
}

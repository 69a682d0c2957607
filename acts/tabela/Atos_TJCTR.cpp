/*
 * Validates and numbers an act of the court table, loads or starts one, and answers what a band
 * charges and which act codes belong to the office. On a save, PodeGravar tidies the texts and
 * lists the missing columns, while DefineGeneratorFinal gives the act its number and hands it to
 * the bands. The seal letter and value are not columns of ATOS_TJ: CarregaDadosAdicionaisAtosTJ
 * reads them after the act itself is loaded. Band charges go through FaixasEmolumento, and the
 * office's code ranges rest on the flags kept by TEspecialidadesServentia.
 */
#include "acts/tabela/Atos_TJCTR.h"

#include "acts/comum/ApoioAtos.h"
#include "acts/tabela/EspecialidadesServentia.h"
#include "acts/tabela/FaixasEmolumento.h"
#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/state/Cartorio.h"
#include "core/system/Mensagem.h"

bool TAtos_TJCTR::PodeGravar(const QString& p_Operacao)
{
    if (p_Operacao == OP_EXCLUIR)
        return true;
    // Trimming comes before the tests below, so a text of blanks counts as empty.
    DESCRICAO = Apara(DESCRICAO);
    DESCRICAORESUMO = Apara(DESCRICAORESUMO);
    COR_SELO = Apara(COR_SELO);
    DESCRICAORECIBO = Apara(DESCRICAORECIBO);

    // An act charged on a base value with no bands has only VALOR to go by, so 0 is refused here.
    // This return comes before the lists are cleared, so they still hold what an earlier call left
    // in them.
    if (UTILIZA_BASECALCULO == QLatin1String("S") && POSSUI_FAIXA == QLatin1String("N") && VALOR == Currency()) {
        ExibeMensagem(0, QStringLiteral("Informe o valor do Ato"), 64);
        return false;
    }

    LISTA_NULOS.clear();
    LISTA_NAO_NULOS.clear();
    // These columns may be empty; IDSELO_CLASSIF 0 stands for an act without a seal class.
    MarcaColunas(LISTA_NULOS, {{"USUARIO_INFORMA_SELO", USUARIO_INFORMA_SELO.isEmpty()},
                                                  {"USUARIO_DEVECONFIRMAR_ATO", USUARIO_DEVECONFIRMAR_ATO.isEmpty()},
                                                  {"UTILIZA_MATRICULA", UTILIZA_MATRICULA.isEmpty()},
                                                  {"DESCRICAORECIBO", DESCRICAORECIBO.isEmpty()},
                                                  {"PROTOCOLO_DE_ENTREGA", PROTOCOLO_DE_ENTREGA.isEmpty()},
                                                  {"IDSELO_CLASSIF", IDSELO_CLASSIF == 0}});
    // An empty mandatory column does not make this method answer false; it is reported through the
    // list. VALOR is marked only when negative, so an act with bands, or one without a base value,
    // may keep 0.
    MarcaColunas(LISTA_NAO_NULOS, {{"ID_ATO", ID_ATO == 0},
                                                     {"CODIGO_ATO", CODIGO_ATO == 0},
                                                     {"DESCRICAO", DESCRICAO.isEmpty()},
                                                     {"DESCRICAORESUMO", DESCRICAORESUMO.isEmpty()},
                                                     {"UTILIZA_SELO", UTILIZA_SELO.isEmpty()},
                                                     {"UTILIZA_BASECALCULO", UTILIZA_BASECALCULO.isEmpty()},
                                                     {"UTILIZA_QTDE_DOC", UTILIZA_QTDE_DOC.isEmpty()},
                                                     {"UTILIZA_PROTOCOLO", UTILIZA_PROTOCOLO.isEmpty()},
                                                     {"UTILIZA_QTDE_ATOS", UTILIZA_QTDE_ATOS.isEmpty()},
                                                     {"UTILIZA_LIVRO_FOLHA", UTILIZA_LIVRO_FOLHA.isEmpty()},
                                                     {"UTILIZA_INTERVALO_SELO", UTILIZA_INTERVALO_SELO.isEmpty()},
                                                     {"UTILIZA_APENAS_1_SELO", UTILIZA_APENAS_1_SELO.isEmpty()},
                                                     {"POSSUI_FAIXA", POSSUI_FAIXA.isEmpty()},
                                                     {"STATUS", STATUS.isEmpty()},
                                                     {"COR_SELO", COR_SELO.isEmpty()},
                                                     {"VALOR", VALOR < Currency()}});
    return true;
}

// Draws a number only when the act has none, so saving an existing act keeps its key. The bands
// are stamped in both cases, because a band newly added to an old act also needs the number.
// Without this a band would keep ID_ATO 0, which TAtos_FaixaCTR::PodeGravar marks as missing.
void TAtos_TJCTR::DefineGeneratorFinal()
{
    if (ID_ATO <= 0)
        ID_ATO = int(RetornaGenerator(*this, 1));
    for (auto& faixa : ATOS_FAIXA)
        faixa->ID_ATO = ID_ATO;
}

void TAtos_TJCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                        QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                        QString& p_FiltroInativo)
{
    p_Select = QStringLiteral(
        "SELECT DESCRICAORESUMO, CODIGO_ATO, DESCRICAO, VALOR, UTILIZA_SELO, UTILIZA_BASECALCULO, UTILIZA_QTDE_DOC, "
        "UTILIZA_PROTOCOLO, UTILIZA_QTDE_ATOS, UTILIZA_LIVRO_FOLHA, UTILIZA_INTERVALO_SELO, UTILIZA_APENAS_1_SELO, "
        "POSSUI_FAIXA, STATUS, COR_SELO, USUARIO_INFORMA_SELO, USUARIO_DEVECONFIRMAR_ATO, UTILIZA_MATRICULA, "
        "DESCRICAORECIBO, PROTOCOLO_DE_ENTREGA, ID_ATO");
    p_From = QStringLiteral("FROM ATOS_TJ");
    p_WhereFixo.clear();
    // ID_ATO is the key and does not take null, so the query in this form brings no rows.
    p_WhereFiltro = QStringLiteral("WHERE ID_ATO IS NULL");
    p_Order = QStringLiteral("ORDER BY DESCRICAO");
    p_FiltroAtivo = QStringLiteral("STATUS = 'A'");
    p_FiltroInativo = QStringLiteral("STATUS = 'I'");
}

std::unique_ptr<TAtos_TJCTR> TAtos_TJCTR::CarregaObjeto(const QString& p_Codigo, const QString& p_Status,
                                                        const QString& p_ListaDeCampos)
{
    auto objeto = std::make_unique<TAtos_TJCTR>();
    // Only a code that passes the digit test is looked up; otherwise the caller gets a blank act,
    // so a non-null result does not prove that a row was found.
    if (SomenteNumeros(p_Codigo))
        Consultar(*objeto, p_Codigo, p_Status, p_ListaDeCampos);
    return objeto;
}

// Gives starting values in memory only: nothing is written and no number is drawn, which is left
// to DefineGeneratorFinal.
std::unique_ptr<TAtos_TJCTR> TAtos_TJCTR::NovoRegistro()
{
    auto objeto = std::make_unique<TAtos_TJCTR>();
    objeto->UTILIZA_SELO = QStringLiteral("S");
    objeto->COR_SELO = QStringLiteral("DG");
    for (QString* flag :
         {&objeto->UTILIZA_BASECALCULO, &objeto->UTILIZA_PROTOCOLO, &objeto->UTILIZA_QTDE_ATOS,
          &objeto->UTILIZA_LIVRO_FOLHA, &objeto->UTILIZA_INTERVALO_SELO, &objeto->UTILIZA_APENAS_1_SELO,
          &objeto->POSSUI_FAIXA, &objeto->USUARIO_INFORMA_SELO, &objeto->USUARIO_DEVECONFIRMAR_ATO,
          &objeto->UTILIZA_MATRICULA, &objeto->PROTOCOLO_DE_ENTREGA})
        *flag = QStringLiteral("N");
    return objeto;
}

void TAtos_TJCTR::CarregaDadosAdicionaisAtosTJ(TAtos_TJCTR& p_Objeto)
{
    // Both fields are emptied first, so an object used again does not keep the seal of its former
    // class when one of the returns below is taken. IDSELO_CLASSIF must already be loaded, as the
    // query depends on it.
    p_Objeto.LETRA_SELO.clear();
    p_Objeto.VALOR_SELO = Currency();
    TDMClient* cliente = DMClient();
    if (!TCartorio::SeloDigitalAtivo || !cliente)
        return;
    auto ds = cliente->GetClientDataSet(
        QStringLiteral("SELECT LETRA_SELO, VALOR_SELO FROM SELO_CLASSIFICACAO WHERE IDSELO_CLASSIF = ") +
        QString::number(p_Objeto.IDSELO_CLASSIF));
    if (!ds || ds->Vazio())
        return;
    ds->Primeiro();
    p_Objeto.LETRA_SELO = ds->CampoPorNome(QStringLiteral("LETRA_SELO")).ComoTexto();
    p_Objeto.VALOR_SELO = ds->CampoPorNome(QStringLiteral("VALOR_SELO")).ComoMoeda();
}

Currency TAtos_TJCTR::CalculaValorEmolumentoRegistroFaixa(int p_Codigo_Ato, Currency p_ValorImovel,
                                                          const QString& p_Isento, Currency)
{
    // An exempt act is answered before the bands are read, which spares the query.
    if (p_Isento == QLatin1String("S"))
        return Currency();
    return FaixasEmolumento::ValorDaFaixa(FaixasEmolumento::LeFaixas(p_Codigo_Ato), p_ValorImovel);
}

bool TAtos_TJCTR::EhAtoDaDestaServentia(int p_CodigoAtoTJ)
{
    const TEspecialidadesServentia& e = TEspecialidadesServentia::Atual();
    // Each range includes its start and excludes its end, so 200 is a civil registry code and not
    // a notes one. As the ranges do not overlap, at most one can match: 350 needs RegistroImoveis,
    // while 99 and 700 are refused whatever the office holds.
    const struct {
        bool possui;
        int inicio, fim;
    } faixas[] = {{e.OficioNotas, 100, 200},
                  {e.RegistroCivil, 200, 300},
                  {e.RegistroImoveis, 300, 400},
                  {e.Protesto, 400, 500},
                  {e.RegistroTitulos, 500, 700}};
    bool daServentia = false;
    for (const auto& f : faixas)
        if (f.possui && f.inicio <= p_CodigoAtoTJ && p_CodigoAtoTJ < f.fim)
            daServentia = true;
    return daServentia;
}

/*
 * Prepares a CLIENTE row for saving and answers the look-ups that go with it. PodeGravar trims the
 * common columns, derives the phonetic name, then lets TIPOCLIENTE choose which group of columns
 * is cleared; only natural persons go through the document checks. The NULL lists are built at the
 * end, from the final values. The look-ups run through ComCliente, which borrows the shared
 * TDMClient or creates one for the call. Loading and creating return an object even when no row
 * was read.
 */
#include "registers/pessoas/ClienteCTR.h"

#include "core/base/ChaveFonetica.h"
#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/data/ListasNulos.h"
#include "core/state/Cartorio.h"
#include "core/system/Mensagem.h"
#include "shell/validadores/ValidacaoDocumentos.h"

#include <optional>

namespace {

// Trims each column in place, so the save can name its columns in one list.
void Apara(std::initializer_list<QString*> p_Textos)
{
    // The :: selects the single-string function, not this list version.
    for (QString* t : p_Textos)
        *t = ::Apara(*t);
}

// Empties each column in place, which is what later lets it be written as NULL.
void Limpa(std::initializer_list<QString*> p_Textos)
{
    for (QString* t : p_Textos)
        t->clear();
}

// Right-aligned in the column's nine characters; an empty number stays empty.
QString AlinhaTelefone(const QString& p_Telefone)
{
    const QString t = ::Apara(p_Telefone);
    // Padding a missing phone would turn it into a nine-character value instead of an empty one.
    return t.isEmpty() ? t : AlinhaDireita(t, 9);
}

// Runs p_Operacao on the shared client, or on a temporary one when DMClient() gives null. The
// temporary is destroyed on return, so the operation must hand back a result that does not point
// into the client.
template <class F>
auto ComCliente(F&& p_Operacao)
{
    // Left empty unless needed, so no second client is built while the shared one exists.
    std::optional<TDMClient> proprio;
    TDMClient* cliente = DMClient();
    if (!cliente)
        cliente = &proprio.emplace();
    return p_Operacao(*cliente);
}

// Shows the code and name of the row already holding the document and asks whether to go on.
bool PerguntaIncluirOutro(const QString& p_Documento, int p_Codigo, const QString& p_Nome)
{
    const QString texto = QStringLiteral("Já existe um Cliente cadastrado para este ") + p_Documento +
                          QStringLiteral(".\r\nCódigo: ") + QString::number(p_Codigo) + QStringLiteral("\r\nNome: ") +
                          p_Nome + QStringLiteral("\r\n\r\nDeseja incluir outro?");
    // Any answer other than RESP_NAO counts as going on.
    return ExibeMensagem(0, texto, MSG_PERGUNTA + MSG_SIM_NAO, QString(), QString(), 0, QStringList(),
                         MSG_BOTAO_PADRAO_2) != RESP_NAO;
}

}  // namespace

bool TClienteCTR::PodeGravar(const QString& p_Operacao)
{
    // Deleting needs no clean-up or document check, so a row with a bad CPF can still be removed.
    if (p_Operacao == OP_EXCLUIR)
        return true;
    // From here on the object itself is changed, and the changes stay even if the save is refused
    // below.
    Apara({&NOME, &ENDERECO, &NUMPREDIO, &BAIRRO, &CEP, &COMPLEMENTO, &DDDTELEFONE1, &DDDTELEFONE2, &EMAIL,
           &ANOTACAOREGIMEDEBENS});
    TELEFONE1 = AlinhaTelefone(TELEFONE1);
    TELEFONE2 = AlinhaTelefone(TELEFONE2);
    // Derived after NOME is trimmed and on every insert or update, so it cannot lag behind the
    // name.
    NOME_FONETICO = ChaveFonetica(NOME);
    // The work phones are only trimmed, not aligned to nine characters like TELEFONE1 and
    // TELEFONE2.
    Apara({&ENDERECO_PROF, &NUMPREDIO_PROF, &BAIRRO_PROF, &CEP_PROF, &COMPLEMENTO_PROF, &DDDFONE1_PROF,
           &TELEFONE1_PROF, &DDDFONE2_PROF, &TELEFONE2_PROF, &EMAIL_PROF, &UTILIZA_ENDPROF_NOATO, &EXPOSTO_POLITICO});
    // Any type other than "J", an empty one included, is handled as a natural person.
    if (TIPOCLIENTE == PESSOA_JURIDICA) {
        NormalizaPessoaJuridica();
    } else {
        NormalizaPessoaFisica();
        if (!ValidaDocumentos())
            return false;
    }
    // Has to follow the normalising steps, because they empty columns that the lists must then
    // treat as NULL.
    PreencheListas();
    return true;
}

// A company has no personal documents, spouse, nationality nor birthplace.
void TClienteCTR::NormalizaPessoaJuridica()
{
    // Emptied rather than trimmed, so values typed while the row was still marked as a person do
    // not remain.
    Limpa({&IDENTIDADE, &PROFISSAO, &CPF, &SEXO, &ESTADOCIVIL, &OUTRODOCUMENTO});
    CNPJ = ::Apara(CNPJ);
    CODNACAO = 0;
    CODCIDADE_1 = 0;
    CODCLIENTE_1 = 0;
    // Set to "N" instead of cleared because the column may not be NULL.
    MESMOENDERECOCONJUGE = QStringLiteral("N");
    Apara({&NOMEJUNTACOM, &NUMULTALTJUNTACOM, &NUMJUNTACOM});
}

// The mirror of the company case: trims the personal columns, empties the company ones and drops a
// spouse link that the civil state does not support.
void TClienteCTR::NormalizaPessoaFisica()
{
    Apara({&IDENTIDADE, &PROFISSAO, &CPF, &OUTRODOCUMENTO, &NOMEPAI, &NOMEMAE});
    Limpa({&CNPJ, &NUMJUNTACOM, &NOMEJUNTACOM, &NUMULTALTJUNTACOM});
    // A default TDateTime is the empty date here, which goes with the registry texts cleared
    // above.
    DATAREGJUNTACOM = TDateTime();
    DATAALTJUNTACOM = TDateTime();
    // Trimming comes before the RG test below, so a part made only of blanks does not count as
    // filled in and erase IDENTIDADE.
    Apara({&AVOPATERNO, &AVOPATERNA, &AVOMATERNO, &AVOMATERNA, &ORGAOEMISSOR_RG, &RNE, &OAB, &UF_OAB, &RG_NUMERO,
           &RG_ORGAOEMISSOR, &RG_SIGLAORGAO, &RG_UF, &CNH, &CNH_UF});
    // The structured identity replaces the free-form one.
    if (!RG_NUMERO.isEmpty() && !RG_SIGLAORGAO.isEmpty() && !RG_UF.isEmpty())
        IDENTIDADE.clear();
    // Only "C" (married) keeps the spouse. For example, changing "C" to "D" on a row with
    // CODCLIENTE_1 = 40 saves it with 0 and "N".
    if (ESTADOCIVIL != QLatin1String("C")) {
        CODCLIENTE_1 = 0;
        MESMOENDERECOCONJUGE = QStringLiteral("N");
    }
}

// Checks RG, CPF and CNH in that order and stops at the first that fails. It reads the trimmed
// values, so it must run after NormalizaPessoaFisica.
bool TClienteCTR::ValidaDocumentos()
{
    // Called even when the three RG parts are empty, unlike the two checks below, which an empty
    // number skips.
    if (!ValidaRG(RG_NUMERO, RG_SIGLAORGAO, RG_UF, true, false)) {
        ExibeMensagem(0, QStringLiteral("Número do RG é inválido ou incompleto, por favor verifique."), MSG_AVISO);
        return false;
    }
    if (!CPF.isEmpty() && !ValidaCPF(CPF, true))
        return false;
    if (!CNH.isEmpty() && !ValidaCNH(CNH, true))
        return false;
    return true;
}

// Every stored column left empty is written as NULL, but the key, the name
// and the same-address flag, which the table requires (the mapping's
// not-nullable columns).
void TClienteCTR::PreencheListas() { DefineListasNulosPeloMapa(*this); }

// Settles the key of the party and copies it to the representatives, whose rows refer to it
// through CODCLIENTE.
void TClienteCTR::DefineGeneratorFinal()
{
    // A key above zero is kept, so saving an existing row does not use up a number.
    if (CODCLIENTE <= 0)
        CODCLIENTE = int(RetornaGenerator(*this, 1));
    // Done outside the test, so representatives added to an existing party also receive its key.
    for (auto& r : Representantes)
        r->CODCLIENTE = CODCLIENTE;
}

void TClienteCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                        QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                        QString& p_FiltroInativo)
{
    // CODCIDADE carries the CLI prefix because CLIENTE and CIDADE both have that column; without
    // it the name would be ambiguous.
    p_Select = QStringLiteral(
        "SELECT NOME, CPF, CNPJ, RG_NUMERO, RG_SIGLAORGAO, RG_UF, DATAEXPEDICAORG, RNE, OAB, UF_OAB, CNH, CNH_UF, "
        "CNH_EXPEDICAO, CODCLIENTE, ENDERECO, NUMPREDIO, COMPLEMENTO, BAIRRO, CEP, CID.CIDADE, CID.ESTADO, SEXO, "
        "ESTADOCIVIL, DATANASCIMENTO, PROFISSAO, TIPOCLIENTE, OUTRODOCUMENTO, MESMOENDERECOCONJUGE, REGIMECASAMENTO, "
        "DATACASAMENTO, ANTERIORLEI, NOMEPAI, NOMEMAE, CODCLIENTE_1, CODNACAO, CLI.CODCIDADE, EXPOSTO_POLITICO, "
        "DATACADASTRO, CODCIDADE_1, NOMEJUNTACOM, NUMJUNTACOM, DATAREGJUNTACOM, NUMULTALTJUNTACOM, DATAALTJUNTACOM, "
        "AVOPATERNO, AVOPATERNA, AVOMATERNO, AVOMATERNA, DDDTELEFONE1, TELEFONE1, DDDTELEFONE2, TELEFONE2, "
        "NOME_FONETICO");
    // The left join keeps parties without a city. CID must stay the alias, since the mapping of
    // CIDADE and ESTADO searches by "CID.CIDADE" and "CID.ESTADO".
    p_From = QStringLiteral("FROM CLIENTE CLI LEFT JOIN CIDADE CID ON (CLI.CODCIDADE = CID.CODCIDADE)");
    p_WhereFixo.clear();
    // The key is never NULL, so this filter alone returns no rows.
    p_WhereFiltro = QStringLiteral("WHERE CODCLIENTE IS NULL");
    p_Order = QStringLiteral("ORDER BY NOME");
    p_FiltroAtivo.clear();
    p_FiltroInativo.clear();
}

std::unique_ptr<TClienteCTR> TClienteCTR::CarregaObjeto(const QString& p_Codigo, const QString& p_Status,
                                                        const QString& p_ListaDeCampos)
{
    auto objeto = std::make_unique<TClienteCTR>();
    // With a code that is not digits the query is skipped and the object comes back with no row
    // read.
    if (SomenteNumeros(p_Codigo))
        Consultar(*objeto, p_Codigo, p_Status, p_ListaDeCampos);
    return objeto;
}

std::unique_ptr<TClienteCTR> TClienteCTR::NovoRegistro()
{
    auto objeto = std::make_unique<TClienteCTR>();
    // An increment of 0 reads the generator without moving it: at 120 the object shows 121, and
    // two new objects opened together may show the same number.
    objeto->CODCLIENTE = int(RetornaGenerator(*objeto, 0) + 1);
    objeto->TIPOCLIENTE = PESSOA_FISICA;
    objeto->SEXO = QStringLiteral("M");
    objeto->ESTADOCIVIL = QStringLiteral("S");
    objeto->REGIMECASAMENTO = QStringLiteral("P");
    objeto->ANTERIORLEI = QStringLiteral("N");
    objeto->MESMOENDERECOCONJUGE = QStringLiteral("N");
    // Without a configured nationality the field is left at its default.
    if (TCartorio::CodNacao > 0)
        objeto->CODNACAO = TCartorio::CodNacao;
    return objeto;
}

// Looks for another CLIENTE row with the same CPF and, if there is one, lets the clerk decide.
bool TClienteCTR::ValidarCPFDuplicado(const TClienteCTR& p_Objeto, const QString& p_CPF)
{
    QString nome;
    const int codigo =
        ComCliente([&](TDMClient& c) { return c.CPFDuplicado(QStringLiteral("CLIENTE"), p_CPF, nome); });
    // Finding the object's own row is no duplicate: saving client 7 again with its unchanged CPF
    // returns 7 and passes silently.
    if (codigo > 0 && codigo != p_Objeto.CODCLIENTE)
        return PerguntaIncluirOutro(QStringLiteral("CPF"), codigo, nome);
    return true;
}

bool TClienteCTR::ValidarCNPJDuplicado(const TClienteCTR& p_Objeto, const QString& p_CNPJ)
{
    QString nome;
    const int codigo =
        ComCliente([&](TDMClient& c) { return c.CNPJDuplicado(QStringLiteral("CLIENTE"), p_CNPJ, nome); });
    // Same rule as for the CPF: no row found, or the object's own row, passes without a question.
    if (codigo > 0 && codigo != p_Objeto.CODCLIENTE)
        return PerguntaIncluirOutro(QStringLiteral("CNPJ"), codigo, nome);
    return true;
}

QStringList TClienteCTR::Representantes_Cliente(int p_CodCliente)
{
    QStringList linhas;
    // CODCLIENTE is the party represented and CODCLIENTE_1 the representative. The inner joins
    // leave out a link whose person or role has no row.
    const auto ds = ComCliente([&](TDMClient& c) {
        return c.GetClientDataSet(
            QStringLiteral("SELECT CLI.NOME, CLI.CODCLIENTE, R.CODFUNCAO, F.DESCRICAO, F.PROCURADOR FROM REPRESENTANTE "
                           "R JOIN CLIENTE CLI ON (R.CODCLIENTE_1 = CLI.CODCLIENTE) JOIN FUNCAO F ON (R.CODFUNCAO = "
                           "F.CODFUNCAO) WHERE R.CODCLIENTE = ") +
            QString::number(p_CodCliente));
    });
    // No data set is reported to the caller as an empty list, just like a party without
    // representatives.
    if (!ds)
        return linhas;
    for (ds->Primeiro(); !ds->Fim(); ds->Proximo()) {
        // Anything but "S", an empty value included, is written as "N".
        const bool procurador = ds->CampoPorNome(QStringLiteral("PROCURADOR")).ComoTexto() == QLatin1String("S");
        linhas << QStringList{ds->CampoPorNome(QStringLiteral("NOME")).ComoTexto(),
                              ds->CampoPorNome(QStringLiteral("CODCLIENTE")).ComoTexto(),
                              ds->CampoPorNome(QStringLiteral("CODFUNCAO")).ComoTexto(),
                              ds->CampoPorNome(QStringLiteral("DESCRICAO")).ComoTexto(),
                              procurador ? QStringLiteral("S") : QStringLiteral("N")}
                      .join(QLatin1Char('|'));
    }
    return linhas;
}

// Fetches in one query the city, state and nationality names that the row holds only as codes.
std::unique_ptr<TDadosAdicionaisCliente> TClienteCTR::CarregaDadosAdicionais(int p_CodCliente)
{
    auto dados = std::make_unique<TDadosAdicionaisCliente>();
    // CIDADE is joined twice, by CODCIDADE for the residence and by CODCIDADE_1 for the
    // birthplace. The joins are left joins, so one missing code does not lose the other names.
    const auto ds = ComCliente([&](TDMClient& c) {
        return c.GetClientDataSet(
            QStringLiteral("SELECT RES.CIDADE AS CIDADERESIDE, RES.ESTADO AS UFRESIDE, CN.CIDADE AS CIDADENASC, "
                           "CN.ESTADO AS UFNASC, NC.NACIONALIDADE FROM CLIENTE CLI LEFT JOIN CIDADE RES ON "
                           "(CLI.CODCIDADE = RES.CODCIDADE) LEFT JOIN CIDADE CN ON (CLI.CODCIDADE_1 = CN.CODCIDADE) "
                           "LEFT JOIN NACIONALIDADE NC ON (CLI.CODNACAO = NC.CODNACAO) WHERE CLI.CODCLIENTE = ") +
            QString::number(p_CodCliente));
    });
    // The caller gets an object with empty names, not null, when the client does not exist.
    if (!ds || ds->Vazio())
        return dados;
    ds->Primeiro();
    const auto texto = [&](const char* p_Campo) { return ::Apara(ds->CampoPorNome(QString::fromLatin1(p_Campo)).ComoTexto()); };
    dados->CidadeReside = texto("CIDADERESIDE");
    dados->UFReside = texto("UFRESIDE");
    dados->Naturalidade = texto("CIDADENASC");
    dados->UFNaturalidade = texto("UFNASC");
    dados->Nacionalidade = texto("NACIONALIDADE");
    return dados;
}

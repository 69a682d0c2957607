// The birth records of the SIRC movement file, built from the rows of the
// candidate procedures over entries the birth record class saved and Livro E
// transcriptions, and read back against the birth element tables below.
#include "sirc/nascimento/NascimentoSIRC.h"
#include "tests/birth/ComBancoNascimento.h"
#include "tests/sirc/registros/RegistrosSIRCTeste.h"

#include <QTime>

#include <gtest/gtest.h>

using namespace RegistrosSIRCTeste;

namespace {

// The record element: the common head, then the birth's own elements. The
// elements of registrations alone are checked by the cases.
const std::vector<TElemento> REGISTRO_NASCIMENTO = ComCabecalho({
    {"bairroFiliacao", true}, {"codigoIBGEMunicipio", false}, {"codigoIBGEMunicipioFiliacao", false},
    {"codigoIBGEMunicipioFiliacaoIgnorado", false}, {"complementoLogradouroFiliacao", true}, {"cpf", false},
    {"cpfIgnorado", true}, {"dataNascimento", false}, {"dnv", false}, {"dnvInexistente", false},
    {"filiacoesNascimento", true}, {"filiacoesNascimento", true}, {"horaNascimento", false},
    {"horaNascimentoIgnorada", true}, {"local", false}, {"logradouroFiliacao", true},
    {"logradouroFiliacaoIgnorado", true}, {"nacionalidadeRegistrado", false}, {"nome", true},
    {"nomeEspecial", true}, {"numeroGemeos", true}, {"numeroLogradouroFiliacao", false},
    {"numeroLogradouroFiliacaoIgnorado", true}, {"paisNascimentoRegistrado", false}, {"possuiGemeos", true},
    {"sexo", true},
});
// Given to VerificaOrdem apart from the table, as the blocks are not listed there. In a birth
// record they follow the last element of its own, whereas a marriage has them before the spouses.
const QStringList BLOCOS_NASCIMENTO{"averbacoesNascimento", "anotacoesNascimento", "retificacoesNascimento"};

// A parent with a name.
const std::vector<TElemento> FILIACAO_NASCIMENTO = {
    {"codigoIBGEMunicipioNaturalidade", false}, {"codigoOcupacaoSDC", false}, {"codigoOcupacaoSDCIgnorado", true},
    {"dataNascimento", false}, {"dataNascimentoIgnorada", true}, {"documentos", false}, {"documentos", false},
    {"cpfIgnorado", true}, {"documentosIgnorado", true}, {"idade", false}, {"idadeIgnorada", false},
    {"municipioNaturalidadeIgnoradoDuplo", false}, {"nacionalidade", false}, {"nacionalidadeIgnorada", true},
    {"nome", true}, {"nomeIgnorado", true}, {"nomeEspecial", true}, {"paisNascimento", false},
    {"paisNascimentoIgnorado", true}, {"progenitores", false}, {"progenitores", false}, {"sexo", false},
    {"sexoIgnorado", true}, {"textoLivreMunicipioNaturalidade", false},
};
// A parent without one: these nine, nothing else.
const std::vector<std::pair<QString, QString>> FILIACAO_SEM_NOME_NASCIMENTO = {
    {"codigoOcupacaoSDCIgnorado", "true"}, {"dataNascimentoIgnorada", "true"}, {"cpfIgnorado", "true"},
    {"documentosIgnorado", "true"}, {"nacionalidadeIgnorada", "true"}, {"nome", ""}, {"nomeIgnorado", "true"},
    {"paisNascimentoIgnorado", "true"}, {"sexoIgnorado", "true"},
};

// Checks the shape of a record and leaves most texts to the tests. The two parents go through
// their own tables: one with a name is held to the order of FILIACAO_NASCIMENTO, one without to
// the nine fixed elements.
void VerificaNascimento(const TNoXml& r)
{
    VerificaOrdem(r, REGISTRO_NASCIMENTO, BLOCOS_NASCIMENTO);
    VerificaFiliacoes(r, QStringLiteral("filiacoesNascimento"), FILIACAO_NASCIMENTO, FILIACAO_SEM_NOME_NASCIMENTO);
}

// Fixture for the birth records. Entrada saves through the record class and returns the key;
// Transcricao and Averbacoes insert by SQL; Arquivo reads back what they stored, so it has to be
// called after them.
class NascimentoSIRC : public TTesteNascimento {
protected:
    void SetUp() override
    {
        TTesteNascimento::SetUp();
        // The four cities cover the ways a place is written: two with a valid code, cut to six
        // digits as in 500270, one Brazilian without a valid code, which turns into free text, and
        // one abroad, which gives a country code.
        for (const char* c : {"(501, 'CAMPO GRANDE', 'MS', '5002704', 'BRASIL')",
                              "(502, 'DOURADOS', 'MS', '5003702', 'BRASIL')",
                              // A Brazilian city whose stored code is no municipality's.
                              "(503, 'CAMPINAS', 'SP', '9800000', 'BRASIL')",
                              "(504, 'LISBOA', 'EX', '9999999', 'PORTUGAL')"})
            Sql(QStringLiteral("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES ") +
                QString::fromUtf8(c));
    }

    // A complete birth with every value SIRC asks for, changed as the case
    // needs, saved by the record class; its key.
    int Entrada(const QString& p_Nome, const std::function<void(TNascimentoCTR&)>& p_Ajuste = {},
                const QString& p_Hora = QStringLiteral("08:45"))
    {
        TNascimentoCTR o;
        // Preenche supplies what is not set below, such as the book, the folio and the court data
        // the first test expects. It has to run first, or it could overwrite the values that
        // follow.
        EXPECT_TRUE(Preenche(o, p_Hora, QStringLiteral("Registro feito no prazo.")));
        // The key is reset after Preenche, and whatever the field holds once the record is saved
        // is what this method returns.
        o.CODNASCIMENTO = -1;
        // Uses the counter before the next statement raises it, so term and matricula carry the
        // same number: the first entry gets 100 in both. Swapping the two statements would set
        // them apart.
        o.ORDEMNASCIMENTO = 100 + m_Entradas;
        o.MATRICULA = QStringLiteral("063107015520261000120340000%1").arg(100 + m_Entradas++, 3, 10, QLatin1Char('0')) +
                      QStringLiteral("01");
        o.NOME = p_Nome;
        o.SEXO = QStringLiteral("F");
        // Data takes year, month, day. The registered person's birth date is expected as
        // 01/12/2026, day first, unlike the parents' dates, which are written in the full form
        // with time and offset.
        o.DATANASC = Data(2026, 12, 1);
        o.CPF_REGISTRADO = QStringLiteral("11144477735");
        // 1 and 2 both lead to UNIDADE_SAUDE, and 3 to FORA_UNIDADE_SAUDE; two cases below cover
        // the other two codes.
        o.LOCALNASCIMENTO = QStringLiteral("1");
        // Fifteen digits are stored and the first eleven are expected: 123456789012345 becomes
        // 12345678901.
        o.REG_NASC_VIVO = QStringLiteral("123456789012345");
        o.GEMEO = QStringLiteral("N");
        o.TIPOGRAVIDEZ = 1;
        o.CODCIDADE_3 = 501;
        o.ENDERECO = QStringLiteral("RUA UM");
        o.NUMEROPREDIO = QStringLiteral("10");
        o.BAIRRO = QStringLiteral("CENTRO");
        // CODCIDADE is the parents' address; the mother's birthplace is CODCIDADE_1 and the
        // father's CODCIDADE_2. A case that changes the wrong one would test another element.
        o.CODCIDADE = 501;
        o.NOMEMAE = QStringLiteral("JOANA DA COSTA");
        o.DATANASC_MAE = Data(1992, 6, 7);
        // The age agrees with the birth date, 34 on 1 December 2026, but is not written while the
        // date is known. It matters to the cases that clear the date.
        o.IDADEMAE = 34;
        o.CODCIDADE_1 = 502;
        o.MAE_CPF = QStringLiteral("22233344405");
        // The blanks around the number are deliberate input: 998877 is expected without them.
        o.MAE_RG_NUMERO = QStringLiteral(" 998877 ");
        // Issuer 90 is expected as 01, while the father's 10 is expected unchanged, so the two
        // parents cover both a translated and a copied code.
        o.MAE_RG_ORGAO = QStringLiteral("90");
        o.MAE_RG_UF = QStringLiteral("MS");
        o.MAE_RG_SIGLA = QStringLiteral("SSP");
        o.PROFISSAOMAE = QStringLiteral("professora");
        // Grandmother and grandfather become the first and second progenitores of the parent they
        // belong to, told apart by their sexo.
        o.AVOMATERNA = QStringLiteral("RITA SOUZA");
        o.AVOMATERNO = QStringLiteral("LUIZ SOUZA");
        o.NOMEPAI = QStringLiteral("JOSÉ DA COSTA");
        o.DATANASC_PAI = Data(1990, 5, 4);
        o.IDADEPAI = 36;
        o.CODCIDADE_2 = 502;
        // The father has no CPF, so his record shows a single document and cpfIgnorado true, next
        // to a mother who has both documents.
        o.PAI_CPF = QString();
        o.PAI_RG_NUMERO = QStringLiteral("123456");
        o.PAI_RG_ORGAO = QStringLiteral("10");
        o.PAI_RG_UF = QStringLiteral("MS");
        o.PROFISSAOPAI = QStringLiteral("pedreiro");
        o.AVOPATERNA = QStringLiteral("MARIA COSTA");
        o.AVOPATERNO = QStringLiteral("PEDRO COSTA");
        // Comes after all defaults, so a case can undo any of them, and before the save, so the
        // record class sees the changed values.
        if (p_Ajuste)
            p_Ajuste(o);
        // The result is kept so that the save has finished before its messages are read. The list
        // is tested for emptiness because last() must not be called on an empty list.
        const bool gravou = Grava(o);
        EXPECT_TRUE(gravou) << p_Nome.toStdString()
                            << (Gravador().mensagens.isEmpty() ? std::string()
                                                               : Gravador().mensagens.last().texto.toStdString());
        // The first test needs this key to attach the annotations to the right birth.
        return o.CODNASCIMENTO;
    }
    // Starts at 0 for each test, as GoogleTest makes a new fixture object every time, so the first
    // term is 100 in both tests.
    int m_Entradas = 0;

    // A Livro E transcription of a birth in Lisbon, its registered person
    // the participant of role 30.
    void Transcricao(int p_Cod)
    {
        // Parents and grandparents come from the registered person's own row. AVOMATERNO and
        // AVOPATERNA are NULL, which leaves one grandparent for each parent.
        Sql(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE, NOMEPAI, NOMEMAE, CPF, SEXO, AVOMATERNA, "
                           "AVOMATERNO, AVOPATERNA, AVOPATERNO, ENDERECO, BAIRRO, NUMPREDIO) VALUES (%1, 'TIAGO "
                           "LUSO', 'F', 'MANUEL LUSO', 'INÊS LUSO', '33344455566', 'M', 'ROSA LUSO', NULL, NULL, "
                           "'VASCO LUSO', 'RUA AUGUSTA', 'BAIXA', '7')")
                .arg(p_Cod));
        // The document date, 20 October, is expected as the birth date and city 504 as the country
        // 620. The time 00:00 counts as none, so horaNascimento is missing and its ignored mark is
        // true.
        Sql(QStringLiteral("INSERT INTO LIVROE (CODLIVROE, LIVRO, FOLHA, ORDEM, TIPODOCUMENTO, DATAREGISTRO, DATADOCUMENTO, "
                           "HORADOCUMENTO, MATRICULA, OBSERVACAO, CODCIDADE, ALTERADO_SIRC) VALUES (%1, 3, 4, 5, 'N', "
                           "'2026-12-05', '2026-10-20', '00:00', '06310701552026700003004000000599', 'Transcrito.', "
                           "504, 'N')")
                .arg(p_Cod));
        // arg replaces every occurrence of the lowest marker, so one call fills both CODLIVROE and
        // CODCLIENTE with p_Cod. This holds because Transcricao gives the person and the entry the
        // same key.
        Sql(QStringLiteral("INSERT INTO CLIENTELIVROE (SEQUENCIA, CODLIVROE, CODCLIENTE, PARTICIPACAO, TIPODOCUMENTO) "
                           "VALUES (1, %1, %1, 30, 'N')")
                .arg(p_Cod));
    }
    // Used for registrations and transcriptions alike; table, key column and number column tell
    // the two apart. The date is the one expected as dataAverbacao, 2026-12-15.
    void Averbacoes(const char* p_Tabela, const char* p_Chave, const char* p_Numero, int p_Cod)
    {
        for (const QString& sql : AverbacoesSIRC(p_Tabela, p_Chave, p_Numero, p_Cod, QDate(2026, 12, 15), "06"))
            Sql(sql);
    }

    // The period's file of one operation, registrations then transcriptions.
    TNoXml Arquivo(const QString& p_Operacao)
    {
        // Both passes of the loop fill this one list, so the document holds registrations first
        // and transcriptions after them, as the first test's indexes assume.
        TSIRC_RC_NASCIMENTOList lista;
        std::vector<TRecusaSIRC> recusas;
        for (const bool transcricao : {false, true}) {
            // The two procedures name their key column differently, so the procedure and the
            // column have to be chosen by the same flag.
            PercorreCandidatos(*m_Cliente, transcricao ? "SP_SIRC_TRANSCRICAO_NASC" : "SP_SIRC_REG_NASCIMENTO",
                               transcricao ? "O_CODLIVROE" : "CODNASCIMENTO", p_Operacao, [&](TDataSetMemoria& ds) {
                                   AdicionaRegistroNASCIMENTO(lista, ds, QStringLiteral("1"), CNS,
                                                              ds.CampoPorNome("MATRICULA").ComoTexto(), transcricao,
                                                              ValoresNascimentoSIRC(ds, transcricao), recusas);
                               });
        }
        // A refused candidate would leave the file short, so a refusal fails the test here, next
        // to its cause.
        EXPECT_TRUE(recusas.empty());
        TDocumentoMovimentoSIRC doc(TTipoMovimentoSIRC::Nascimento);
        lista.GravaRegistros_Nascimento_XML(doc, p_Operacao);
        return SalvaELe(doc, "movimentoNascimentoTO");
    }
};

// Both kinds of record get the same three blocks, since the same statements are run for each; they
// are added to both expected lists instead of being written twice.
const std::vector<std::pair<QString, QString>> BLOCOS_ESPERADOS = {
    {"averbacoesNascimento", "{dataAverbacao,motivoAverbacao,dataMotivoAverbacao,processoJudicial,"
                             "dataSentencaJudicial,dadosComplementares}"},
    {"anotacoesNascimento", "{dataAnotacao,motivoAnotacao,matricula,dadosComplementares}"},
    {"retificacoesNascimento", "{dataRetificacao,processoJudicial,dadosComplementares}"},
};

}  // namespace

// The two operations have to give the same contents under different element names. The loop runs
// the inclusion first, because the update at its end prepares the rows for the alteration.
TEST_F(NascimentoSIRC, ARegistrationAndATranscriptionWithTheirAnnotationsInBothOperations)
{
    // The double blank and the parentheses test the cleaning of names: MARIA DA SILVA is expected.
    const int cod = Entrada(QStringLiteral("MARIA  DA (SILVA)"));
    Averbacoes("AVERBANASC", "CODNASCIMENTO", "NUMAVERBANASC", cod);
    Transcricao(1);
    Averbacoes("AVERBALIVROE", "CODLIVROE", "NUMAVERBALIVROE", 1);

    // The full list for an entry with everything filled in, so
    // justificativaAusenciaCamposObrigatorios must not appear. The country of birth is absent too,
    // because the birthplace is Brazilian.
    const std::vector<std::pair<QString, QString>> registro = {
        {"acervo", "1"}, {"anoRegistro", "2026"}, {"codServentia", "63107"},
        {"dataRegistro", "2026-12-10T00:00:00-04:00"}, {"dataSentencaJudicial", "2026-11-30T00:00:00-04:00"},
        {"dvMatricula", "01"}, {"folha", "34"}, {"nomeJuizJudicial", "DR. JUIZ D'ÁVILA"},
        {"nomeJuizadoJudicial", "1ª VARA"}, {"numeroLivro", "12"}, {"numeroProcessoJudicial", "0001/2026"},
        {"observacoes", "Registro feito no prazo."}, {"registroJudicial", "true"}, {"termo", "100"},
        {"tipoLivro", "1"}, {"tipoServico", "55"},
        {"bairroFiliacao", "CENTRO"}, {"codigoIBGEMunicipio", "500270"}, {"codigoIBGEMunicipioFiliacao", "500270"},
        {"codigoIBGEMunicipioFiliacaoIgnorado", "false"}, {"complementoLogradouroFiliacao", ""},
        {"cpf", "11144477735"}, {"cpfIgnorado", "false"}, {"dataNascimento", "01/12/2026"},
        {"dnv", "12345678901"}, {"dnvInexistente", "false"},
        {"filiacoesNascimento",
         "{codigoIBGEMunicipioNaturalidade,codigoOcupacaoSDC,codigoOcupacaoSDCIgnorado,dataNascimento,"
         "dataNascimentoIgnorada,documentos,documentos,cpfIgnorado,documentosIgnorado,nacionalidade,"
         "nacionalidadeIgnorada,nome,nomeIgnorado,nomeEspecial,paisNascimento,paisNascimentoIgnorado,progenitores,"
         "progenitores,sexo,sexoIgnorado}"},
        {"filiacoesNascimento",
         "{codigoIBGEMunicipioNaturalidade,codigoOcupacaoSDC,codigoOcupacaoSDCIgnorado,dataNascimento,"
         "dataNascimentoIgnorada,documentos,cpfIgnorado,documentosIgnorado,nacionalidade,nacionalidadeIgnorada,nome,"
         "nomeIgnorado,nomeEspecial,paisNascimento,paisNascimentoIgnorado,progenitores,progenitores,sexo,"
         "sexoIgnorado}"},
        {"horaNascimento", "08:45"}, {"horaNascimentoIgnorada", "false"}, {"local", "UNIDADE_SAUDE"},
        {"logradouroFiliacao", "RUA UM"}, {"logradouroFiliacaoIgnorado", "false"}, {"nome", "MARIA DA SILVA"},
        {"nomeEspecial", "false"}, {"numeroGemeos", "0"}, {"numeroLogradouroFiliacao", "10"},
        {"numeroLogradouroFiliacaoIgnorado", "false"}, {"possuiGemeos", "false"}, {"sexo", "FEMININO"},
    };
    // Differs from the registration by more than its values: dnv, local and the municipality codes
    // are missing, while the country and the justification are present.
    const std::vector<std::pair<QString, QString>> transcricao = {
        {"acervo", "1"}, {"anoRegistro", "2026"}, {"codServentia", "63107"},
        {"dataRegistro", "2026-12-05T00:00:00-04:00"}, {"dvMatricula", "99"}, {"folha", "4"},
        {"justificativaAusenciaCamposObrigatorios", "NÃO INFORMADO OU NÃO APRESENTADO"}, {"numeroLivro", "3"},
        {"observacoes", "Transcrito."}, {"registroJudicial", "false"}, {"termo", "5"}, {"tipoLivro", "7"},
        {"tipoServico", "55"},
        {"bairroFiliacao", "BAIXA"}, {"complementoLogradouroFiliacao", ""}, {"cpf", "33344455566"},
        {"cpfIgnorado", "false"}, {"dataNascimento", "20/10/2026"},
        // Only the names come with a transcription: ages, documents and
        // countries are missing.
        {"filiacoesNascimento",
         "{codigoOcupacaoSDCIgnorado,dataNascimentoIgnorada,cpfIgnorado,documentosIgnorado,idadeIgnorada,"
         "nacionalidadeIgnorada,nome,nomeIgnorado,nomeEspecial,paisNascimentoIgnorado,progenitores,sexo,"
         "sexoIgnorado}"},
        {"filiacoesNascimento",
         "{codigoOcupacaoSDCIgnorado,dataNascimentoIgnorada,cpfIgnorado,documentosIgnorado,idadeIgnorada,"
         "nacionalidadeIgnorada,nome,nomeIgnorado,nomeEspecial,paisNascimentoIgnorado,progenitores,sexo,"
         "sexoIgnorado}"},
        {"horaNascimentoIgnorada", "true"}, {"logradouroFiliacao", "RUA AUGUSTA"},
        {"logradouroFiliacaoIgnorado", "false"}, {"nacionalidadeRegistrado", "620"}, {"nome", "TIAGO LUSO"},
        {"nomeEspecial", "false"}, {"numeroGemeos", "0"}, {"numeroLogradouroFiliacao", "7"},
        {"numeroLogradouroFiliacaoIgnorado", "false"}, {"paisNascimentoRegistrado", "620"},
        {"possuiGemeos", "false"}, {"sexo", "MASCULINO"},
    };

    for (const char* op : {"I", "A"}) {
        SCOPED_TRACE(op);
        const TNoXml raiz = Arquivo(QString::fromLatin1(op));
        // Fatal, because the records are then taken by index; child 0 is the layout version.
        ASSERT_EQ(raiz.NomesFilhos(),
                  (QStringList{"versaoLayoutNascimento", op == QStringLiteral("A") ? "registroNascimentoAlteracao"
                                                                                  : "registroNascimentoInclusao",
                               op == QStringLiteral("A") ? "registroNascimentoAlteracao" : "registroNascimentoInclusao"}));
        const TNoXml& r = raiz.filhos[1];
        const TNoXml& t = raiz.filhos[2];
        VerificaNascimento(r);
        VerificaNascimento(t);
        // The lambda works on a copy, since the expected list is needed unchanged in the second
        // pass. The blocks are appended because they close the record.
        EXPECT_EQ(Filhos(r), [&] {
            auto e = registro;
            e.insert(e.end(), BLOCOS_ESPERADOS.begin(), BLOCOS_ESPERADOS.end());
            return e;
        }());
        EXPECT_EQ(Filhos(t), [&] {
            auto e = transcricao;
            e.insert(e.end(), BLOCOS_ESPERADOS.begin(), BLOCOS_ESPERADOS.end());
            return e;
        }());
        // For a birth the mother is parent 0 and the father parent 1, the reverse of a spouse's
        // parents in the marriage record. Her RG comes before her CPF, while a spouse's CPF comes
        // first.
        VerificaTextos(r, {
            // The mother: the birthplace's code cut to six, the parents' dates in the full form.
            {"filiacoesNascimento[0]/codigoIBGEMunicipioNaturalidade", "500370"},
            {"filiacoesNascimento[0]/codigoOcupacaoSDC", "-2"},
            {"filiacoesNascimento[0]/codigoOcupacaoSDCIgnorado", "false"},
            {"filiacoesNascimento[0]/dataNascimento", "1992-06-07T00:00:00-04:00"},
            // A known birth date hides the age.
            {"filiacoesNascimento[0]/idade", AUSENTE},
            {"filiacoesNascimento[0]/idadeIgnorada", AUSENTE},
            {"filiacoesNascimento[0]/documentos[0]/dono", "FILIACAO_NASCIMENTO"},
            {"filiacoesNascimento[0]/documentos[0]/numero", "998877"},
            {"filiacoesNascimento[0]/documentos[0]/orgaoEmissao", "01"},
            {"filiacoesNascimento[0]/documentos[0]/tipo", "RG"},
            {"filiacoesNascimento[0]/documentos[0]/ufEmissao", "50"},
            {"filiacoesNascimento[0]/documentos[1]/numero", "22233344405"},
            {"filiacoesNascimento[0]/documentos[1]/tipo", "CPF"},
            {"filiacoesNascimento[0]/cpfIgnorado", "false"},
            {"filiacoesNascimento[0]/documentosIgnorado", "false"},
            {"filiacoesNascimento[0]/nacionalidade", "076"},
            {"filiacoesNascimento[0]/nome", "JOANA DA COSTA"},
            {"filiacoesNascimento[0]/progenitores[0]/nome", "RITA SOUZA"},
            {"filiacoesNascimento[0]/progenitores[0]/sexo", "FEMININO"},
            {"filiacoesNascimento[0]/progenitores[1]/nome", "LUIZ SOUZA"},
            {"filiacoesNascimento[0]/progenitores[1]/nomeEspecial", "false"},
            {"filiacoesNascimento[0]/progenitores[1]/sexo", "MASCULINO"},
            {"filiacoesNascimento[0]/sexo", "FEMININO"},
            // The father: an RG without its CPF, issuer "10" as stored.
            {"filiacoesNascimento[1]/documentos[0]/orgaoEmissao", "10"},
            {"filiacoesNascimento[1]/documentos[0]/dono", "FILIACAO_NASCIMENTO"},
            {"filiacoesNascimento[1]/cpfIgnorado", "true"},
            {"filiacoesNascimento[1]/documentosIgnorado", "false"},
            {"filiacoesNascimento[1]/nome", "JOSÉ DA COSTA"},
            {"filiacoesNascimento[1]/sexo", "MASCULINO"},
            {"averbacoesNascimento/motivoAverbacao", "ANOTACAO_CPF"},
            {"averbacoesNascimento/dataMotivoAverbacao", "2026-12-14T00:00:00-04:00"},
            {"averbacoesNascimento/processoJudicial", "0001/2026"},
            {"anotacoesNascimento/motivoAnotacao", "CASAMENTO"},
            {"anotacoesNascimento/matricula", "06310701552026200012034000008700"},
            {"retificacoesNascimento/processoJudicial", "55/2026"},
        });
        // Picks the texts that the list of child names cannot show: which parent comes first and
        // which grandparent belongs to whom.
        VerificaTextos(t, {
            {"filiacoesNascimento[0]/nome", "INÊS LUSO"},
            {"filiacoesNascimento[0]/progenitores/nome", "ROSA LUSO"},
            {"filiacoesNascimento[0]/sexo", "FEMININO"},
            {"filiacoesNascimento[1]/nome", "MANUEL LUSO"},
            {"filiacoesNascimento[1]/progenitores/nome", "VASCO LUSO"},
            {"filiacoesNascimento[1]/progenitores/sexo", "MASCULINO"},
            {"averbacoesNascimento/dataAverbacao", "2026-12-15T00:00:00-04:00"},
            {"retificacoesNascimento/dadosComplementares", "Retificado."},
        });
        // Sent, and changed since: the alteration lists both again.
        Sql("UPDATE NASCIMENTO SET ENVIADO_SIRC = '2026-12-20', ALTERADO_SIRC = 'N'");
        // The transcription lives in its own table and needs its own mark. After the second pass
        // both updates run again, with nothing read afterwards.
        Sql("UPDATE LIVROE SET ENVIADO_SIRC = '2026-12-20', ALTERADO_SIRC = 'N'");
    }
}

// All cases are saved first and read from a single file, so each record is also built with the
// others around it. An entry starts from the complete birth and differs by what its adjustment
// changes.
TEST_F(NascimentoSIRC, EachValueGivesItsElementsAsTheBirthTablesSay)
{
    using F = std::function<void(TNascimentoCTR&)>;
    const struct TCaso {
        const char* nome;
        // May be left empty, as in the midnight case, where the time alone is changed; Entrada
        // then skips the call.
        F ajuste;
        // The time is a separate field because Entrada hands it to Preenche before the adjustment
        // runs.
        const char* hora;
        std::vector<std::pair<const char*, QString>> textos;
    } casos[] = {
        {"ALICE SEM DNV", [](TNascimentoCTR& o) { o.REG_NASC_VIVO = QString(); }, "08:45",
         {{"dnv", ""}, {"dnvInexistente", "true"}, {"justificativaAusenciaCamposObrigatorios", AUSENTE}}},
        {"BRUNO GEMEO DE DOIS",
         [](TNascimentoCTR& o) {
             // The flag and the kind of pregnancy are needed together: S with 2 gives possuiGemeos
             // true and numeroGemeos 2, whereas S with 1 counts as no twin.
             o.GEMEO = "S";
             o.TIPOGRAVIDEZ = 2;
             o.SEXO = "M";
         },
         "08:45", {{"possuiGemeos", "true"}, {"numeroGemeos", "2"}, {"sexo", "MASCULINO"}}},
        // Marked a twin of a single pregnancy below, as an entry of an old book may be.
        {"CAIO GEMEO DE UM", [](TNascimentoCTR& o) { o.SEXO = "I"; },
         "08:45", {{"possuiGemeos", "false"}, {"numeroGemeos", "0"}, {"sexo", "MASCULINO"}}},
        // A birth at midnight has no time.
        {"DIEGO DA MEIA NOITE", {}, "00:00",
         {{"horaNascimento", AUSENTE}, {"horaNascimentoIgnorada", "true"},
          {"justificativaAusenciaCamposObrigatorios", "NÃO INFORMADO OU NÃO APRESENTADO"}}},
        {"ELISA SEM PAI", [](TNascimentoCTR& o) { o.NOMEPAI = QString(); }, "08:45",
         {{"justificativaAusenciaCamposObrigatorios", "NÃO INFORMADO OU NÃO APRESENTADO"},
          {"filiacoesNascimento[1]/nomeIgnorado", "true"}, {"filiacoesNascimento[0]/nomeIgnorado", "false"}}},
        // A Brazilian mother whose birthplace code is no municipality's.
        {"FABIO DE CAMPINAS", [](TNascimentoCTR& o) { o.CODCIDADE_1 = 503; }, "08:45",
         {{"filiacoesNascimento[0]/codigoIBGEMunicipioNaturalidade", AUSENTE},
          {"filiacoesNascimento[0]/textoLivreMunicipioNaturalidade", "CAMPINAS SP"},
          {"filiacoesNascimento[0]/nacionalidade", "076"}}},
        // Without her birth date the mother's age is written, with or without a value.
        {"GABRIEL IDADE TRINTA",
         [](TNascimentoCTR& o) {
             // Clearing the mother's date brings her age into the record. The father keeps his
             // date, so neither idade nor idadeIgnorada may appear for him.
             o.DATANASC_MAE = TDateTime();
             o.IDADEMAE = 30;
         },
         "08:45",
         {{"filiacoesNascimento[0]/dataNascimento", AUSENTE}, {"filiacoesNascimento[0]/dataNascimentoIgnorada", "true"},
          {"filiacoesNascimento[0]/idade", "30"}, {"filiacoesNascimento[0]/idadeIgnorada", "false"},
          {"filiacoesNascimento[1]/idade", AUSENTE}, {"filiacoesNascimento[1]/idadeIgnorada", AUSENTE},
          {"justificativaAusenciaCamposObrigatorios", "NÃO INFORMADO OU NÃO APRESENTADO"}}},
        {"HUGO IDADE NENHUMA",
         [](TNascimentoCTR& o) {
             o.DATANASC_MAE = TDateTime();
             // An age of 0 counts as unknown: idade is absent and idadeIgnorada true, where 30
             // gave idade 30 and false.
             o.IDADEMAE = 0;
         },
         "08:45", {{"filiacoesNascimento[0]/idade", AUSENTE}, {"filiacoesNascimento[0]/idadeIgnorada", "true"}}},
        {"JULIA FORA DA SAUDE",
         [](TNascimentoCTR& o) {
             o.LOCALNASCIMENTO = "3";
             // No city 0 exists among the inserts, so the address has no municipality: the code is
             // absent, its ignored mark true and the justification required.
             o.CODCIDADE = 0;
         },
         "08:45",
         {{"local", "FORA_UNIDADE_SAUDE"}, {"codigoIBGEMunicipioFiliacao", AUSENTE},
          {"codigoIBGEMunicipioFiliacaoIgnorado", "true"},
          {"justificativaAusenciaCamposObrigatorios", "NÃO INFORMADO OU NÃO APRESENTADO"}}},
        {"KARINA NO HOSPITAL", [](TNascimentoCTR& o) { o.LOCALNASCIMENTO = "2"; }, "08:45",
         {{"local", "UNIDADE_SAUDE"}}},
        // A CPF alone counts as no document.
        {"LAURA CPF DA MAE",
         [](TNascimentoCTR& o) {
             // All four RG fields are emptied, which leaves the CPF as the first document.
             // documentosIgnorado still turns true, the opposite of a spouse with a CPF alone in
             // the marriage record.
             o.MAE_RG_NUMERO = o.MAE_RG_SIGLA = o.MAE_RG_ORGAO = o.MAE_RG_UF = QString();
             // Without a profession codigoOcupacaoSDC disappears and its ignored mark turns true;
             // with one, as in the defaults, the code is -2.
             o.PROFISSAOMAE = QString();
         },
         "08:45",
         {{"filiacoesNascimento[0]/documentos[0]/tipo", "CPF"}, {"filiacoesNascimento[0]/documentos[1]", AUSENTE},
          {"filiacoesNascimento[0]/cpfIgnorado", "false"}, {"filiacoesNascimento[0]/documentosIgnorado", "true"},
          {"filiacoesNascimento[0]/codigoOcupacaoSDC", AUSENTE}, {"filiacoesNascimento[0]/codigoOcupacaoSDCIgnorado", "true"},
          {"justificativaAusenciaCamposObrigatorios", "NÃO INFORMADO OU NÃO APRESENTADO"}}},
        // A father born abroad: his country's code, no birthplace code or free text.
        {"MARCOS FILHO DE LUSO", [](TNascimentoCTR& o) { o.CODCIDADE_2 = 504; }, "08:45",
         {{"filiacoesNascimento[1]/nacionalidade", "620"}, {"filiacoesNascimento[1]/paisNascimento", "620"},
          {"filiacoesNascimento[1]/codigoIBGEMunicipioNaturalidade", AUSENTE},
          {"filiacoesNascimento[1]/textoLivreMunicipioNaturalidade", AUSENTE}}},
        // Placeholders are flagged; a missing grandparent writes nothing.
        {"RECÉM NASCIDO DE JOANA",
         [](TNascimentoCTR& o) {
             // FULANA is written as it stands, with nomeEspecial true beside it: a placeholder is
             // marked, not dropped.
             o.AVOMATERNA = "FULANA";
             o.AVOMATERNO = QString();
             // With judge and court both cleared, registroJudicial becomes false, although this
             // adjustment leaves the process number alone.
             o.NOMEJUIZ = QString();
             o.VARALOCALIDADE = QString();
         },
         "08:45",
         {{"nomeEspecial", "true"}, {"filiacoesNascimento[0]/progenitores[0]/nome", "FULANA"},
          {"filiacoesNascimento[0]/progenitores[0]/nomeEspecial", "true"},
          {"filiacoesNascimento[0]/progenitores[1]", AUSENTE}, {"nomeJuizJudicial", AUSENTE}, {"nomeJuizadoJudicial", AUSENTE},
          {"registroJudicial", "false"}}},
        // Without CPF and address number.
        {"OTAVIO SEM NUMERO",
         [](TNascimentoCTR& o) {
             o.CPF_REGISTRADO = QString();
             // An empty number leaves numeroLogradouroFiliacao out, whereas a marriage record
             // keeps numeroLogradouroConjuge as an empty element.
             o.NUMEROPREDIO = QString();
         },
         "08:45",
         {{"cpf", AUSENTE}, {"cpfIgnorado", "true"}, {"numeroLogradouroFiliacao", AUSENTE},
          {"numeroLogradouroFiliacaoIgnorado", "true"},
          {"justificativaAusenciaCamposObrigatorios", "NÃO INFORMADO OU NÃO APRESENTADO"}}},
    };
    for (const TCaso& c : casos)
        Entrada(QString::fromUtf8(c.nome), c.ajuste, QString::fromLatin1(c.hora));
    // Has to run after the entries are saved and before the file is built. It sets the twin flag
    // with a single pregnancy behind the record class; 0 twins and possuiGemeos false are still
    // expected.
    Sql("UPDATE NASCIMENTO SET GEMEO = 'S', TIPOGRAVIDEZ = 1 WHERE NOME = 'CAIO GEMEO DE UM'");
    const TNoXml raiz = Arquivo(QStringLiteral("I"));
    // Fourteen cases and the layout version make fifteen children. A smaller number means that a
    // birth was not saved or not listed.
    ASSERT_EQ(raiz.filhos.size(), std::size(casos) + 1);
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The search uses the name as written to the file. Double blanks and parentheses are
        // cleaned away there, so a case named with them would not be found.
        const TNoXml* r = RegistroDe(raiz, QStringLiteral("nome"), QString::fromUtf8(c.nome));
        ASSERT_NE(r, nullptr);
        VerificaNascimento(*r);
        VerificaTextos(*r, c.textos);
    }
}

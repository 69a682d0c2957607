// The SIRC candidates of a period on a database made by criabanco: each
// procedure's columns, which entries an inclusion and an alteration list
// with their annotations behind them, and the export grids the mapping
// classes build.
#include "core/data/DMClient.h"
#include "core/data/DataSetMemoria.h"
#include "programa/LigacoesPrograma.h"
#include "shell/forms/ModeloGrid.h"
#include "shell/forms/MontaColunasGrid.h"
#include "sirc/candidatos/SP_SIRC_REG_NascimentoCTR.h"
#include "sirc/candidatos/SP_SIRC_REG_ObitoCTR.h"
#include "sirc/candidatos/SP_SIRC_Reg_CasamentoCTR.h"
#include "sirc/candidatos/SP_SIRC_Transcricao_CasamentoCTR.h"
#include "sirc/candidatos/SP_SIRC_Transcricao_NascCTR.h"
#include "sirc/candidatos/SP_SIRC_Transcricao_ObitoCTR.h"
#include "tests/support/BancoTeste.h"

#include <QTableView>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace {

// Each procedure: the columns the export form selects, in order; its order;
// and the grid's shown columns with their captions (all others hidden).
const struct TProcedimento {
    // Goes into the query text, is looked up in the database catalogue and is the key in ObjetoDe,
    // so all three must spell it alike.
    const char* nome;
    // Pasted unchanged into the SELECT and split again by Colunas. The pieces of the literal are
    // joined by the compiler, so each piece but the last must keep its closing ", ".
    const char* colunas;
    // Ends in NUMAVERBACAO after the name and the entry's key, which keeps two entries of the same
    // name apart and puts each record row, number 0, ahead of its annotations.
    const char* ordem;
    // Pairs of FIELD=Caption parted by semicolons. Captions are compared exactly, blanks included,
    // as in "Nome " of the death transcriptions; the order of the pairs is not compared.
    const char* grade;
} PROCEDIMENTOS[] = {
    {"SP_SIRC_REG_NASCIMENTO",
     "ENVIAR, NOME, SEXO, O_LIVRO, O_FOLHA, O_TERMO, TIPOOPERACAO, NUMAVERBACAO, NOMEMAE, "
     "NOMEPAI, MATRICULA, DATANASC, HORANASC, DATAREGISTRO, REG_NASC_VIVO, GEMEO, TIPOGRAVIDEZ, "
     "IBGEMUNNASC, PAISNASC, O_PAI_CPF, DATANASC_PAI, IDADEPAI, IBGERESPAI, ENDERECO_PAI, "
     "NUMEROPREDIO_PAI, BAIRRO_PAI, PAI_PROFISSAO, PAINACIONAL, IBGENATPAI, O_MAE_CPF, "
     "DATANASC_MAE, IDADEMAE, IBGERESMAE, ENDERECO, NUMEROPREDIO, BAIRRO, CPF_REGISTRADO, "
     "MAENACIONAL, MAE_PROFISSAO, IBGENATMAE, OBSERVACAO, LOCALNASCIMENTO, CIDADENASCPAI, "
     "UFNASCPAI, CIDADENASCMAE, UFNASCMAE, O_CODLOCALIDADE, NOMEJUIZJUDICIAL, "
     "NOMEJUIZADOJUDICIAL, NUMEROPROCESSOJUDICIAL, O_DATAMANDADO, O_MAE_RG_NUMERO, "
     "O_MAE_RG_ORGAO, O_MAE_RG_UF, O_PAI_RG_NUMERO, O_PAI_RG_ORGAO, O_PAI_RG_UF, AVOMMAT, "
     "AVOHMAT, AVOMPAT, AVOHPAT, CODNASCIMENTO, ENVIADO_SIRC, AV_AVERBACAO, AV_TIPO_AVERB_ANOT, "
     "AV_MOTIVO, AV_DATA_MOTIVO, AV_PROCESSOJUDICIAL, AV_DATASENTENCAJUDICIAL, AV_MATRICULA_REF, "
     "ORDEM_REG_AV",
     "ORDER BY NOME, CODNASCIMENTO, NUMAVERBACAO",
     "NOME=Nome;NOMEPAI=Nome Pai;NOMEMAE=Nome Mãe;MATRICULA=Matrícula;DATANASC=Data Nasc.;"
     "DATAREGISTRO=Data Registro;REG_NASC_VIVO=D.N.V.;HORANASC=Hora Nasc.;SEXO=Sexo;"
     "O_LIVRO=Livro;O_FOLHA=Folha;O_TERMO=Termo;PAINACIONAL=Nacionalidade Pai;"
     "CPF_REGISTRADO=CPF do Registrado;MAENACIONAL=Nacionalidade Mãe;ENVIAR=Enviar;"
     "O_MAE_CPF=CPF Mãe;O_PAI_CPF=CPF Pai;AVOMMAT=Avó Materna;AVOHMAT=Avô Materno;"
     "AVOMPAT=Avó Paterna;AVOHPAT=Avô Paterno;PAI_PROFISSAO=Profissão Pai;"
     "MAE_PROFISSAO=Profissão Mãe;CODNASCIMENTO=Cód. Nascimento;AV_AVERBACAO=AV_AVERBACAO"},
    {"SP_SIRC_TRANSCRICAO_NASC",
     "ENVIAR, NOME_REGISTRADO, NOME_PAI, NOME_MAE, O_LIVRO, O_FOLHA, O_TERMO, MATRICULA, "
     "DATA_NASCIMENTO, HORANASC, DATA_REGISTRO, CPF_REGISTRADO, SEXO, CIDADENASC, IBGEMUNNASC, "
     "PAISNASC, OBSERVACAO, LOCALNASCIMENTO, AVOMMAT, AVOHMAT, AVOMPAT, AVOHPAT, "
     "ENDERECO_FILIACAO, BAIRRO_FILIACAO, NUMPREDIO_FILIACAO, COMPLEM_FILIACAO, O_CODLIVROE, "
     "ENVIADO_SIRC, AV_AVERBACAO, AV_TIPO_AVERB_ANOT, AV_MOTIVO, AV_DATA_MOTIVO, "
     "AV_PROCESSOJUDICIAL, AV_DATASENTENCAJUDICIAL, AV_MATRICULA_REF, ORDEM_REG_AV, "
     "TIPOOPERACAO, NUMAVERBACAO",
     "ORDER BY NOME_REGISTRADO, O_CODLIVROE, NUMAVERBACAO",
     "NOME_REGISTRADO=Nome;NOME_PAI=Nome Pai;NOME_MAE=Nome Mae;MATRICULA=Matrícula;"
     "DATA_NASCIMENTO=Data Nascimento;DATA_REGISTRO=Data Registro;CPF_REGISTRADO=CPF Registrado;"
     "HORANASC=Hora Nasc.;SEXO=Sexo;PAISNASC=Pais Nascimento;ENVIAR=Enviar;AVOMMAT=Avó Materna;"
     "AVOHMAT=Avô Materno;AVOMPAT=Avó Paterna;AVOHPAT=Avô Paterno;O_LIVRO=Livro;O_FOLHA=Folha;"
     "O_TERMO=Termo;AV_AVERBACAO=AV_AVERBACAO"},
    {"SP_SIRC_REG_CASAMENTO",
     "ENVIAR, NOMENOIVO, NOVONOMENOIVO, NOMENOIVA, NOVONOMENOIVA, O_TIPOCASAMENTO, O_LIVRO, "
     "O_FOLHA, O_TERMO, MATRICULA, DATACASAMENTO, DATAREGISTRO, NASC_NOIVO, NASC_NOIVA, "
     "CPF_NOIVO, SEXO_NOIVO, PAI_NOIVO, MAE_NOIVO, NACIONALIDADE_NOIVO, CPF_NOIVA, SEXO_NOIVA, "
     "PAI_NOIVA, MAE_NOIVA, NACIONALIDADE_NOIVA, IBGE_NAT_NOIVO, IBGE_RES_NOIVO, IBGE_NAT_NOIVA, "
     "IBGE_RES_NOIVA, O_LETRALIVRO, REGIMEDEBENS, OBSERVACAO, O_CODLOCALIDADE, "
     "O_NOMELOCALCASAMENTO, O_DATA_PROCLAMAS, O_IBGE_LOCALCASAMENTO, O_CELEBRANTE, O_NVO_BAIRRO, "
     "O_NVO_ENDERECO, O_NVO_NUMPREDIO, O_NVA_BAIRRO, O_NVA_ENDERECO, O_NVA_NUMPREDIO, "
     "O_NVO_COMPL, O_NVA_COMPL, O_NVA_CNH, O_NVA_CNH_UF, O_NVA_CNH_EXPEDICAO, O_NVO_CNH, "
     "O_NVO_CNH_UF, O_NVO_CNH_EXPEDICAO, O_NVA_RG_NUMERO, O_NVA_RG_SIGLAORGAO, O_NVA_RG_UF, "
     "O_NVA_RG_EXPEDICAO, O_NVO_RG_NUMERO, O_NVO_RG_SIGLAORGAO, O_NVO_RG_UF, O_NVO_RG_EXPEDICAO, "
     "O_NVO_CIDADENASC, O_NVA_CIDADENASC, O_NVO_PAI_ENDERECO, O_NVO_PAI_NUMPREDIO, "
     "O_NVO_PAI_BAIRRO, O_NVO_PAI_IBGERES, O_NVO_PAI_IBGENAT, O_NVO_PAI_NACIONALIDADE, "
     "O_NVO_PAI_DATANASC, O_NVO_PAI_DATAOBITO, O_NVO_MAE_ENDERECO, O_NVO_MAE_NUMPREDIO, "
     "O_NVO_MAE_BAIRRO, O_NVO_MAE_IBGERES, O_NVO_MAE_IBGENAT, O_NVO_MAE_NACIONALIDADE, "
     "O_NVO_MAE_DATANASC, O_NVO_MAE_DATAOBITO, O_NVA_PAI_ENDERECO, O_NVA_PAI_NUMPREDIO, "
     "O_NVA_PAI_BAIRRO, O_NVA_PAI_IBGERES, O_NVA_PAI_IBGENAT, O_NVA_PAI_NACIONALIDADE, "
     "O_NVA_PAI_DATANASC, O_NVA_PAI_DATAOBITO, O_NVA_MAE_ENDERECO, O_NVA_MAE_NUMPREDIO, "
     "O_NVA_MAE_BAIRRO, O_NVA_MAE_IBGERES, O_NVA_MAE_IBGENAT, O_NVA_MAE_NACIONALIDADE, "
     "O_NVA_MAE_DATANASC, O_NVA_MAE_DATAOBITO, O_PROCESSO, ENVIADO_SIRC, AV_AVERBACAO, "
     "AV_TIPO_AVERB_ANOT, AV_MOTIVO, AV_DATA_MOTIVO, AV_PROCESSOJUDICIAL, "
     "AV_DATASENTENCAJUDICIAL, AV_MATRICULA_REF, ORDEM_REG_AV, TIPOOPERACAO",
     "ORDER BY NOMENOIVO, O_PROCESSO, NUMAVERBACAO",
     "NOMENOIVO=Nome Noivo;NOMENOIVA=Nome Noiva;NOVONOMENOIVO=Novo Nome Noivo;"
     "NOVONOMENOIVA=Novo Nome Noiva;CPF_NOIVO=CPF Noivo;CPF_NOIVA=CPF Noiva;"
     "SEXO_NOIVO=Sexo Noivo;SEXO_NOIVA=Sexo Noiva;NASC_NOIVO=Data Nasc. Noivo;"
     "NASC_NOIVA=Data Nasc. Noiva;MATRICULA=Matrícula;DATACASAMENTO=Data Casamento;"
     "DATAREGISTRO=Data Registro;PAI_NOIVO=Pai Noivo;MAE_NOIVO=Mãe Noivo;"
     "NACIONALIDADE_NOIVO=Nacionalidade Noivo;PAI_NOIVA=Pai Noiva;MAE_NOIVA=Mãe Noiva;"
     "NACIONALIDADE_NOIVA=Nacionalidade Noiva;REGIMEDEBENS=Regime Bens;ENVIAR=Enviar;"
     "O_TIPOCASAMENTO=Tipo Casamento;O_LIVRO=Livro;O_FOLHA=Folha;O_TERMO=Termo;"
     "O_CODLOCALIDADE=Localidade;O_NOMELOCALCASAMENTO=Loca Casamento;"
     "O_DATA_PROCLAMAS=Data Proclamas;O_NVO_CIDADENASC=Naturalidade Noivo;"
     "O_NVA_CIDADENASC=Naturalidade Noiva;O_PROCESSO=PROCESSO;ENVIADO_SIRC=Enviado ao SIRC;"
     "O_LETRALIVRO=Livro"},
    {"SP_SIRC_TRANSCRICAO_CASAMENTO",
     "ENVIAR, NOME_CONJUGE1, NOME_CONJUGE2, NOVONOME_CONJUGE1, NOVONOME_CONJUGE2, MATRICULA, "
     "DATA_CASAMENTO, DATA_REGISTRO, REGIMEBENS, NASC_NOIVO, NASC_NOIVA, CPF_NOIVO, SEXO_NOIVO, "
     "PAI_NOIVO, MAE_NOIVO, NACIONALIDADE_NOIVO, CPF_NOIVA, SEXO_NOIVA, PAI_NOIVA, MAE_NOIVA, "
     "NACIONALIDADE_NOIVA, IBGE_NAT_NOIVO, IBGE_RES_NOIVO, IBGE_NAT_NOIVA, IBGE_RES_NOIVA, "
     "TIPOOPERACAO, OBSERVACAO, CIDADE_NAT_NOIVA, O_LIVRO, O_FOLHA, O_TERMO, O_TIPOCASAMENTO, "
     "CIDADE_RES_NOIVA, CIDADE_NAT_NOIVO, CIDADE_RES_NOIVO, O_PAISCASAMENTO, O_CODLIVROE, "
     "ENVIADO_SIRC, AV_AVERBACAO, AV_TIPO_AVERB_ANOT, AV_MOTIVO, AV_DATA_MOTIVO, "
     "AV_PROCESSOJUDICIAL, AV_DATASENTENCAJUDICIAL, AV_MATRICULA_REF, ORDEM_REG_AV, NUMAVERBACAO",
     "ORDER BY NOME_CONJUGE1, O_CODLIVROE, NUMAVERBACAO",
     "NOME_CONJUGE1=Nome Noivo;NOME_CONJUGE2=Nome Noiva;NOVONOME_CONJUGE1=Novo Nome Noivo;"
     "NOVONOME_CONJUGE2=Novo Nome Noiva;MATRICULA=Matrícula;DATA_CASAMENTO=Data Casamento;"
     "DATA_REGISTRO=Data Registro;ENVIAR=Enviar;REGIMEBENS=Regime Bens;SEXO_NOIVO=Sexo Noivo;"
     "SEXO_NOIVA=Sexo Noiva;CPF_NOIVO=CPF Noivo;CPF_NOIVA=CPF Noiva;"
     "NACIONALIDADE_NOIVO=Nacionalidade Noivo;NACIONALIDADE_NOIVA=Nacionalidade Noiva;"
     "NASC_NOIVO=Data Nasc Noivo;NASC_NOIVA=Data Nasc Noiva;PAI_NOIVO=Pai Noivo;"
     "MAE_NOIVO=Mãe Noivo;PAI_NOIVA=Pai Noiva;MAE_NOIVA=Mãe Noiva;AV_AVERBACAO=AV_AVERBACAO"},
    {"SP_SIRC_REG_OBITO",
     "ENVIAR, NOME, LIVROOBITO, FOLHAOBITO, ORDEMOBITO, TIPOOPERACAO, NUMAVERBACAO, NOMEPAI, "
     "NOMEMAE, MATRICULA, DECL_OBITO, DATANASC, DATAOBITO, HORAOBITO, DATAREGISTRO, IDADE, "
     "UDVIDA, IBGE_NAT, PAIS, SEXO, ENDERECO, NUMEROPREDIO, BAIRRO, COMPLEMENTO, IBGE_RES, "
     "TITULOELEITORAL, RG_NUMERO, RG_ORGAOEMISSOR, RG_UF, CPF, RACA_COR, OBSERVACAO, "
     "DESCONHECIDO, ESTADOCIVILFALECIDO, ERAELEITOR, DEIXOUBENS, NB_INSS, NB_INSS2, NB_INSS3, "
     "PIS_PASEP, LOCALFALECIMENTO, NATUREZAOBITO, IBGE_OBITO, PAIS_OBITO, CAUSAMORTE, "
     "NOMECEMITERIO, CIDADE, ESTADO, NOMEMEDICO, CRMMEDICO, DECLARANTE, IBGE_RESPAI, "
     "IBGE_NATMAE, IBGE_RESMAE, IBGE_NATPAI, LOCALOBITO, DECL_RG_NUMERO, DECL_RG_ORGAO, "
     "DECL_RG_UF, DECL_CPF, CODLOCALIDADE, NATIMORTO, RNE, O_NOMELOCALOBITO, "
     "O_NUMEROPREDIOOBITO, O_COMPLLOCAL_OBITO, O_BAIRROOBITO, O_DECL_RG_EXPEDICAO, "
     "O_RG_EXPEDICAO, O_PROFISSAOPAI, O_PROFISSAOMAE, O_DECL_CNH, O_DECL_CNH_UF, "
     "O_DECL_CNH_EXPEDICAO, O_DECL_CTPS_NUMERO, O_DECL_CTPS_SERIE, O_DECL_CTPS_UF, O_CNH, "
     "O_CNH_UF, O_CNH_EXPEDICAO, O_PIS_NIT_EXPEDICAO, O_CTPS_NUMERO, O_CTPS_SERIE, O_CTPS_UF, "
     "O_PASSAPORTE, O_PASSAPORTE_EXPEDICAO, PAI_CIDADERES, PAI_UFRES, PAI_CIDADENAT, PAI_UFNAT, "
     "MAE_CIDADERES, MAE_UFRES, MAE_CIDADENAT, MAE_UFNAT, PAIS_PAI, PAIS_MAE, O_CTPS_EMISSAO, "
     "O_DECL_CTPS_EMISSAO, CODOBITO, ENVIADO_SIRC, AV_AVERBACAO, AV_TIPO_AVERB_ANOT, AV_MOTIVO, "
     "AV_DATA_MOTIVO, AV_PROCESSOJUDICIAL, AV_DATASENTENCAJUDICIAL, AV_MATRICULA_REF, "
     "ORDEM_REG_AV",
     "ORDER BY NOME, CODOBITO, NUMAVERBACAO",
     "NOME=Nome;NOMEPAI=Nome Pai;NOMEMAE=Nome Mãe;MATRICULA=Matrícula;DATAOBITO=Data Óbito;"
     "DATAREGISTRO=Data Registro;HORAOBITO=Hora Óbito;DATANASC=Data Nascimento;PAIS=Pais;"
     "SEXO=Sexo;ENDERECO=Endereço;NUMEROPREDIO=Nº prédio;BAIRRO=Bairro;"
     "TITULOELEITORAL=Título Eleitor;UDVIDA=Un Vida;RG_NUMERO=RG Nº;RG_ORGAOEMISSOR=RG Órgão;"
     "RG_UF=RG UF;CPF=CPF;RACA_COR=Raça Cor;IDADE=Idade;DESCONHECIDO=Desconhecido;"
     "CRMMEDICO=CRM Médico;ESTADOCIVILFALECIDO=Estado Civil;DEIXOUBENS=Deixou Bens;"
     "NB_INSS=NB INSS;NB_INSS2=NB INSS2;NB_INSS3=NB INSS3;PIS_PASEP=PIS PASEP;"
     "LOCALFALECIMENTO=Local Falecimento;PAIS_OBITO=Pais Óbito;NOMEMEDICO=Nome Médico;"
     "DECL_OBITO=Decl. Óbito;DECLARANTE=Declarante;LOCALOBITO=Descrição Local Óbito;"
     "CODLOCALIDADE=Localidade;LIVROOBITO=Livro;FOLHAOBITO=Folha;ORDEMOBITO=Termo;"
     "NATIMORTO=Natimorto;ENVIAR=Enviar;O_RG_EXPEDICAO=O_RG_EXPEDICAO;O_CNH=CNH;O_CNH_UF=CNH UF;"
     "O_NUMEROPREDIOOBITO=O_NUMEROPREDIOOBITO;O_PASSAPORTE=O_PASSAPORTE;CODOBITO=Cód. Óbito;"
     "PAI_UFRES=PAI_UFRES;MAE_CIDADERES=MAE_CIDADERES;MAE_UFRES=MAE_UFRES"},
    {"SP_SIRC_TRANSCRICAO_OBITO",
     "ENVIAR, NOME_FALECIDO, NOME_PAI, NOME_MAE, LIVROOBITO, FOLHAOBITO, ORDEMOBITO, MATRICULA, "
     "DATA_OBITO, DATA_REGISTRO, DATANASC, IBGE_NAT, PAIS, SEXO, ENDERECO, NUMERO_PREDIO, "
     "BAIRRO, COMPLEMENTO, IBGE_RES, CPF, OBSERVACAO, O_RNE, O_RG, O_RG_UF, O_RG_ORGAOEMISSOR, "
     "O_RG_EXPEDICAO, O_CNH, O_CNH_UF, O_CNH_EXPEDICAO, HORAOBITO, ESTADOCIVIL, LOCALOBITO, "
     "ELEITOR, DEIXOUBENS, PAIS_OBITO, CIDADE_OBITO, CAUSAOBITO, NOMECEMITERIO, NOMEMEDICO, "
     "DECLARANTE, O_CODLIVROE, ENVIADO_SIRC, AV_AVERBACAO, AV_TIPO_AVERB_ANOT, AV_MOTIVO, "
     "AV_DATA_MOTIVO, AV_PROCESSOJUDICIAL, AV_DATASENTENCAJUDICIAL, AV_MATRICULA_REF, "
     "ORDEM_REG_AV, TIPOOPERACAO",
     "ORDER BY NOME_FALECIDO, O_CODLIVROE, NUMAVERBACAO",
     "NOME_FALECIDO=Nome ;NOME_PAI=Nome Pai;NOME_MAE=Nome Mãe;MATRICULA=Matrícula;"
     "DATA_OBITO=Data Óbito;DATA_REGISTRO=Data Registro;DATANASC=Data Nascimento;PAIS=Pais;"
     "SEXO=Sexo;CPF=CPF;ENVIAR=Enviar;LIVROOBITO=Livro;FOLHAOBITO=Folha;ORDEMOBITO=Termo;"
     "AV_AVERBACAO=AV_AVERBACAO"},
};

// Gives a new mapping object of the class that belongs to the procedure; the caller owns it.
std::unique_ptr<TModel> ObjetoDe(const QString& p_Procedimento)
{
    // Holds factories rather than objects, so each call gets an object of its own. The stated
    // return type lets every lambda hand back its own class as a TModel.
    static const std::map<QString, std::function<std::unique_ptr<TModel>()>> classes = {
        {"SP_SIRC_REG_NASCIMENTO", [] { return std::make_unique<TSP_SIRC_REG_NascimentoCTR>(); }},
        {"SP_SIRC_TRANSCRICAO_NASC", [] { return std::make_unique<TSP_SIRC_Transcricao_NascCTR>(); }},
        {"SP_SIRC_REG_CASAMENTO", [] { return std::make_unique<TSP_SIRC_Reg_CasamentoCTR>(); }},
        {"SP_SIRC_TRANSCRICAO_CASAMENTO", [] { return std::make_unique<TSP_SIRC_Transcricao_CasamentoCTR>(); }},
        {"SP_SIRC_REG_OBITO", [] { return std::make_unique<TSP_SIRC_REG_ObitoCTR>(); }},
        {"SP_SIRC_TRANSCRICAO_OBITO", [] { return std::make_unique<TSP_SIRC_Transcricao_ObitoCTR>(); }},
    };
    // at() throws for a name without a class, so a procedure added to the table but not here fails
    // its test instead of yielding a null object.
    return classes.at(p_Procedimento)();
}

// Turns the select list into field names in the same order: "ENVIAR, NOME, SEXO" gives ENVIAR,
// NOME and SEXO.
QStringList Colunas(const TProcedimento& p)
{
    QStringList r;
    // The split leaves the blank after each comma on the next name, and with it no comparison with
    // a field name would match.
    for (const QString& c : QString::fromLatin1(p.colunas).split(','))
        r << c.trimmed();
    return r;
}

// The export form's query of a period and operation.
QString Consulta(const TProcedimento& p, const QString& p_Operacao, const QString& p_Inicio = "2024/03/01",
                 const QString& p_Fim = "2024/03/31")
{
    // For births and "I" this gives SELECT ENVIAR, NOME, ... FROM
    // SP_SIRC_REG_NASCIMENTO('2024/03/01', '2024/03/31','I') ORDER BY NOME, CODNASCIMENTO,
    // NUMAVERBACAO. The dates the tests insert are chosen around this default period of March
    // 2024.
    return QStringLiteral("SELECT ") + QString::fromLatin1(p.colunas) + QStringLiteral(" FROM ") +
           QString::fromLatin1(p.nome) + "('" + p_Inicio + "', '" + p_Fim + "','" + p_Operacao + "') " +
           QString::fromLatin1(p.ordem);
}

// Finds the table entry by its name. The reference points into the constant table, so it stays
// valid for the whole run.
const TProcedimento& Procedimento(const char* p_Nome)
{
    for (const TProcedimento& p : PROCEDIMENTOS)
        if (qstrcmp(p.nome, p_Nome) == 0)
            return p;
    // A misspelt name in a test ends here with that name as the message, rather than in a query on
    // a wrong procedure.
    throw std::logic_error(p_Nome);
}

// Rows are written straight to the tables with Sql and read back through m_Cliente, the way the
// program fetches them. The tests insert fixed keys from 1 upwards and expect exact lists, so each
// relies on starting without entries of its own kind.
class CandidatosSIRC : public TTesteComServidor {
protected:
    CandidatosSIRC()
        : TTesteComServidor(true)
    {
    }
    // The rows of a period as "NAME|operation|order|number|date|annotation kind".
    QStringList Linhas(const char* p_Procedimento, const char* p_Operacao, const char* p_Nome, const char* p_Data)
    {
        // Uses the default period, so a test decides what falls inside or outside it only by the
        // dates it inserts.
        auto ds = m_Cliente->GetClientDataSet(Consulta(Procedimento(p_Procedimento), QString::fromLatin1(p_Operacao)));
        // An EXPECT, because the ASSERT macros can be used only in functions that return void. The
        // test for null below therefore has to leave by hand, with an empty list.
        EXPECT_NE(ds, nullptr);
        QStringList r;
        if (!ds)
            return r;
        for (ds->Primeiro(); !ds->Fim(); ds->Proximo()) {
            // Checked on each row, record or annotation: a candidate comes marked to be sent.
            EXPECT_EQ(ds->CampoPorNome("ENVIAR").ComoTexto(), QStringLiteral("SIM"));
            // An annotation row reads "ANA ATIVA|AV|2|20/03/2024|N". A record row has no
            // annotation kind, so its line ends in a bare bar, as in "ANA
            // ATIVA|REG|0|10/03/2024|".
            r << QStringList{ds->CampoPorNome(QString::fromLatin1(p_Nome)).ComoTexto(),
                             ds->CampoPorNome("TIPOOPERACAO").ComoTexto(),
                             ds->CampoPorNome("ORDEM_REG_AV").ComoTexto(),
                             ds->CampoPorNome(QString::fromLatin1(p_Data)).ComoDataHora().TextoData(),
                             ds->CampoPorNome("AV_TIPO_AVERB_ANOT").ComoTexto()}
                     .join('|');
        }
        return r;
    }
    // Inserts a birth entry. A null p_Enviado means never sent; the defaults "A" and "R" are the
    // situation and type with which an entry can be listed, so a test passes others only to have
    // it left out.
    void Nascimento(int p_Cod, const char* p_Nome, const char* p_Data, const char* p_Enviado, const char* p_Alterado,
                    const char* p_Situacao = "A", const char* p_Tipo = "R")
    {
        // The %4 has no quotes in the text because its value is either a quoted date or the bare
        // word NULL. The number is filled in first, then all the texts in one pass, so a text is
        // not searched for further markers.
        Sql(QStringLiteral("INSERT INTO NASCIMENTO (CODNASCIMENTO, NOME, DATAREGISTRO, ENVIADO_SIRC, ALTERADO_SIRC, "
                           "SITUACAOREGISTRO, TIPOREGISTRO) VALUES (%1, '%2', '%3', %4, '%5', '%6', '%7')")
                .arg(p_Cod)
                .arg(QString::fromUtf8(p_Nome), QString::fromLatin1(p_Data),
                     p_Enviado ? QStringLiteral("'%1'").arg(QString::fromLatin1(p_Enviado)) : QStringLiteral("NULL"),
                     QString::fromLatin1(p_Alterado), QString::fromLatin1(p_Situacao), QString::fromLatin1(p_Tipo)));
    }
    // Serves the annotation table of every kind of entry: the caller names the table, its key
    // column and its number column, which differ between them. Null for p_Enviado or p_Alterado
    // stores NULL.
    void Averbacao(const char* p_Tabela, const char* p_Chave, const char* p_Numero, int p_Cod, int p_Num,
                   const char* p_Data, const char* p_Tipo, const char* p_Enviado, const char* p_Alterado)
    {
        // Each arg call fills the lowest markers still open, so the calls must stay in this order:
        // the three names take %1 to %3, the two numbers %4 and %5, the texts %6 to %9. The fixed
        // text and the reason '06' are read back by the births test.
        Sql(QStringLiteral("INSERT INTO %1 (%2, %3, DATAREGISTRO, AVERBACAO, TIPO_AVERB_ANOT, MOTIVO, ENVIADO_SIRC, "
                           "ALTERADO_SIRC) VALUES (%4, %5, '%6', 'Texto da averbação', '%7', '06', %8, %9)")
                .arg(QString::fromLatin1(p_Tabela), QString::fromLatin1(p_Chave), QString::fromLatin1(p_Numero))
                .arg(p_Cod)
                .arg(p_Num)
                .arg(QString::fromLatin1(p_Data), QString::fromLatin1(p_Tipo),
                     p_Enviado ? QStringLiteral("'%1'").arg(QString::fromLatin1(p_Enviado)) : QStringLiteral("NULL"),
                     p_Alterado ? QStringLiteral("'%1'").arg(QString::fromLatin1(p_Alterado)) : QStringLiteral("NULL")));
    }
};

}  // namespace

// Checks the columns from two sides: what the catalogue says each procedure returns, and which
// fields a data set fetched with the form's query really has.
TEST_F(CandidatosSIRC, EachProcedureHandsBackTheColumnsTheExportFormSelects)
{
    for (const TProcedimento& p : PROCEDIMENTOS) {
        SCOPED_TRACE(p.nome);
        QStringList saidas;
        auto con = NovaConexao();
        // Parameter type 1 selects the output parameters. The catalogue stores names padded with
        // blanks, hence the TRIM.
        TComandoFirebird c(*con, "SELECT TRIM(RDB$PARAMETER_NAME) FROM RDB$PROCEDURE_PARAMETERS WHERE "
                                 "RDB$PROCEDURE_NAME = ? AND RDB$PARAMETER_TYPE = 1");
        c.DefineParametros({QString::fromLatin1(p.nome)});
        c.Abre();
        while (c.Proximo())
            saidas << c.Valor(0).toString();
        c.Fecha();
        // The order of every procedure's rows also reads the annotation number.
        QStringList esperadas = Colunas(p);
        // The marriage entries and the death transcriptions do not select this column although
        // their ORDER BY uses it, so the procedure must still return it.
        if (!esperadas.contains("NUMAVERBACAO"))
            esperadas << "NUMAVERBACAO";
        // The catalogue query asks for no order, so both lists are sorted and only their content
        // is compared. The order of the selected columns is checked on the data set below.
        saidas.sort();
        esperadas.sort();
        EXPECT_EQ(saidas, esperadas);
        // Nothing has been inserted, so both operations must give an empty data set that still
        // carries its fields.
        for (const char* op : {"I", "A"}) {
            auto ds = m_Cliente->GetClientDataSet(Consulta(p, QString::fromLatin1(op)));
            ASSERT_NE(ds, nullptr);
            QStringList campos;
            for (int i = 0; i < ds->NumeroCampos(); ++i)
                campos << ds->Campo(i).Nome();
            // Unsorted on purpose: the fields must come in the order of the select list.
            EXPECT_EQ(campos, Colunas(p));
            EXPECT_TRUE(ds->Vazio());
        }
    }
}

// Each birth differs in one respect that puts it into the inclusion, the alteration or neither.
// All are inserted before the first query, so each list must also leave out the entries of the
// other.
TEST_F(CandidatosSIRC, InclusionAndAlterationListExactlyTheirBirthsEachWithItsAnnotationsBehindIt)
{
    // Active, never sent, with two annotations.
    Nascimento(1, "ANA ATIVA", "2024-03-10", nullptr, "N");
    // Number 2 is inserted before number 1, so the expected order can come only from sorting and
    // not from the order of insertion.
    Averbacao("AVERBANASC", "CODNASCIMENTO", "NUMAVERBANASC", 1, 2, "2024-03-20", "N", nullptr, "N");
    Averbacao("AVERBANASC", "CODNASCIMENTO", "NUMAVERBANASC", 1, 1, "2024-03-12", "V", nullptr, "N");
    // Unsent and registered in March like ANA; only the situation "C" keeps it out.
    Nascimento(2, "BRUNO CANCELADO", "2024-03-11", nullptr, "N", "C");
    // Sent and unchanged.
    Nascimento(3, "CARLA ENVIADA", "2024-03-05", "2024-03-15", "S");
    // An annotation dated in the period but already sent and unchanged does not bring its entry
    // into the alteration.
    Averbacao("AVERBANASC", "CODNASCIMENTO", "NUMAVERBANASC", 3, 1, "2024-03-14", "V", "2024-03-15", "S");
    // Sent and changed since.
    Nascimento(4, "DANIEL ALTERADO", "2024-03-06", "2024-03-15", "N");
    // Registered and sent earlier, a new annotation in the period.
    Nascimento(5, "EVA ANTIGA", "2024-01-10", "2024-01-20", "S");
    // Dated before the period and sent long ago, yet listed: once an entry is in the alteration,
    // its earlier annotations come along.
    Averbacao("AVERBANASC", "CODNASCIMENTO", "NUMAVERBANASC", 5, 1, "2024-01-15", "V", "2024-01-20", "S");
    // The only thing that brings this entry into the alteration: unsent and dated inside the
    // period.
    Averbacao("AVERBANASC", "CODNASCIMENTO", "NUMAVERBANASC", 5, 2, "2024-03-18", "R", nullptr, "N");
    // Like ANA but for its date, 10 April, which lies past the end of the period on 31 March.
    Nascimento(6, "FABIO FORA", "2024-04-10", nullptr, "N");
    Nascimento(7, "GIL INDICE", "2024-03-12", nullptr, "N", "A", "I");
    // Never sent, registered earlier: its period's inclusion took it.
    Nascimento(8, "HELENA ESQUECIDA", "2024-01-10", nullptr, "N");
    // Unsent and dated in the period, as for EVA, but its entry was itself never sent, so this is
    // no alteration; and the entry's January date keeps it out of the inclusion.
    Averbacao("AVERBANASC", "CODNASCIMENTO", "NUMAVERBANASC", 8, 1, "2024-03-19", "V", nullptr, "N");
    // Sent and changed, registered in the period but changed after it.
    Nascimento(9, "IVO ALTERADO DEPOIS", "2024-02-10", "2024-02-15", "S");
    // The entry dates from February and this annotation from 2 April, so neither falls in March
    // and the birth is in neither list.
    Averbacao("AVERBANASC", "CODNASCIMENTO", "NUMAVERBANASC", 9, 1, "2024-04-02", "V", nullptr, "N");

    // ANA alone: the record row with number 0, then the annotations by number, 1 before 2.
    EXPECT_EQ(Linhas("SP_SIRC_REG_NASCIMENTO", "I", "NOME", "DATAREGISTRO"),
              (QStringList{"ANA ATIVA|REG|0|10/03/2024|", "ANA ATIVA|AV|1|12/03/2024|V", "ANA ATIVA|AV|2|20/03/2024|N"}));
    // Sorted by name, DANIEL before EVA. DANIEL is listed for the change to the entry itself and
    // has no annotations; EVA brings both of hers.
    EXPECT_EQ(Linhas("SP_SIRC_REG_NASCIMENTO", "A", "NOME", "DATAREGISTRO"),
              (QStringList{"DANIEL ALTERADO|REG|0|06/03/2024|", "EVA ANTIGA|REG|0|10/01/2024|",
                           "EVA ANTIGA|AV|1|15/01/2024|V", "EVA ANTIGA|AV|2|18/03/2024|R"}));
    // An operation other than the two lists nothing.
    EXPECT_TRUE(Linhas("SP_SIRC_REG_NASCIMENTO", "X", "NOME", "DATAREGISTRO").isEmpty());

    // The record row carries the entry's stamp, an annotation row its own.
    auto ds = m_Cliente->GetClientDataSet(Consulta(Procedimento("SP_SIRC_REG_NASCIMENTO"), "A"));
    ASSERT_NE(ds, nullptr);
    // Record numbers count from 1, so in the alteration list 1 is DANIEL, 2 is EVA's record row,
    // and 3 and 4 are her annotations.
    ds->DefineNumeroRegistro(2);
    EXPECT_EQ(ds->CampoPorNome("ENVIADO_SIRC").ComoDataHora().TextoData(), QStringLiteral("20/01/2024"));
    EXPECT_EQ(ds->CampoPorNome("CODNASCIMENTO").ComoInteiro(), 5);
    ds->DefineNumeroRegistro(4);
    // EVA's second annotation has not been sent, so its stamp is null although the entry's own is
    // 20 January.
    EXPECT_TRUE(ds->CampoPorNome("ENVIADO_SIRC").Nulo());
    EXPECT_EQ(ds->CampoPorNome("AV_AVERBACAO").ComoTexto(), QStringLiteral("Texto da averbação"));
    EXPECT_EQ(ds->CampoPorNome("AV_MOTIVO").ComoTexto(), QStringLiteral("06"));
    EXPECT_EQ(ds->CampoPorNome("NUMAVERBACAO").ComoInteiro(), 2);
}

// The three kinds of transcription share the tables LIVROE and CLIENTELIVROE and are told apart by
// TIPODOCUMENTO. One entry of each kind, plus one of kind E, is stored with the same dates, so a
// procedure that mixed the kinds would return extra rows.
TEST_F(CandidatosSIRC, OnlyTheTranscriptionsOfTheKindAreListedWithTheirPersonAndAnnotations)
{
    // The father and the grandmother are given only here; they are read back below to show that
    // the person's details come from CLIENTE.
    Sql("INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE, NOMEPAI, AVOMATERNA) VALUES (1, 'JOÃO TRANSCRITO', 'F', "
        "'PEDRO PAI', 'ROSA AVÓ')");
    // Belongs to the entry of kind E, which must appear in none of the three lists.
    Sql("INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE) VALUES (2, 'PARTE DO LIVRO E', 'F')");
    Sql("INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE) VALUES (3, 'NOIVO TRANSCRITO', 'F')");
    Sql("INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE) VALUES (4, 'NOIVA TRANSCRITA', 'F')");
    Sql("INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE) VALUES (5, 'FALECIDO TRANSCRITO', 'F')");
    // The papel value goes to PARTICIPACAO, which says what part the person has in the entry.
    // Entry 4 points to client 5 because the marriage, entry 3, needs two persons: client 3 here
    // and client 4 after the loop.
    const struct {
        int cod;
        const char* tipo;
        int cliente, papel;
    } entradas[] = {{1, "N", 1, 30}, {2, "E", 2, 5}, {3, "C", 3, 21}, {4, "O", 5, 40}};
    for (const auto& e : entradas) {
        // Every %1 is replaced by the same number, so for entry 3 the code, folio and order are
        // all 3. The registration date is in March while the document's is in December, so the
        // period must go by the registration.
        Sql(QStringLiteral("INSERT INTO LIVROE (CODLIVROE, LIVRO, FOLHA, ORDEM, TIPODOCUMENTO, DATAREGISTRO, "
                           "DATADOCUMENTO, ALTERADO_SIRC) VALUES (%1, 1, %1, %1, '%2', '2024-03-08', '2023-12-25', 'N')")
                .arg(e.cod)
                .arg(QString::fromLatin1(e.tipo)));
        Sql(QStringLiteral("INSERT INTO CLIENTELIVROE (SEQUENCIA, CODLIVROE, CODCLIENTE, PARTICIPACAO, TIPODOCUMENTO) "
                           "VALUES (1, %1, %2, %3, '%4')")
                .arg(e.cod)
                .arg(e.cliente)
                .arg(e.papel)
                .arg(QString::fromLatin1(e.tipo)));
        // Stores NULL in both SIRC columns; such an annotation must still be listed with its
        // entry.
        Averbacao("AVERBALIVROE", "CODLIVROE", "NUMAVERBALIVROE", e.cod, 1, "2024-03-09", "V", nullptr, nullptr);
    }
    // The second person of the marriage, told from the first by participation 20 instead of 21.
    Sql("INSERT INTO CLIENTELIVROE (SEQUENCIA, CODLIVROE, CODCLIENTE, PARTICIPACAO, TIPODOCUMENTO) "
        "VALUES (2, 3, 4, 20, 'C')");

    EXPECT_EQ(Linhas("SP_SIRC_TRANSCRICAO_NASC", "I", "NOME_REGISTRADO", "DATA_REGISTRO"),
              (QStringList{"JOÃO TRANSCRITO|REG|0|08/03/2024|", "JOÃO TRANSCRITO|AV|1|09/03/2024|V"}));
    // Reads the second spouse, so it fails if the two participations are swapped or the second
    // person yields a row of its own.
    EXPECT_EQ(Linhas("SP_SIRC_TRANSCRICAO_CASAMENTO", "I", "NOME_CONJUGE2", "DATA_REGISTRO"),
              (QStringList{"NOIVA TRANSCRITA|REG|0|08/03/2024|", "NOIVA TRANSCRITA|AV|1|09/03/2024|V"}));
    EXPECT_EQ(Linhas("SP_SIRC_TRANSCRICAO_OBITO", "I", "NOME_FALECIDO", "DATA_REGISTRO"),
              (QStringList{"FALECIDO TRANSCRITO|REG|0|08/03/2024|", "FALECIDO TRANSCRITO|AV|1|09/03/2024|V"}));
    // Fetched again because Linhas returns only five columns of each row.
    auto ds = m_Cliente->GetClientDataSet(Consulta(Procedimento("SP_SIRC_TRANSCRICAO_NASC"), "I"));
    ASSERT_NE(ds, nullptr);
    ds->Primeiro();
    EXPECT_EQ(ds->CampoPorNome("NOME_PAI").ComoTexto(), QStringLiteral("PEDRO PAI"));
    EXPECT_EQ(ds->CampoPorNome("AVOMMAT").ComoTexto(), QStringLiteral("ROSA AVÓ"));
    // The birth date is the document's date, 25 December 2023, and not the registration date of 8
    // March.
    EXPECT_EQ(ds->CampoPorNome("DATA_NASCIMENTO").ComoDataHora().TextoData(), QStringLiteral("25/12/2023"));
    EXPECT_EQ(ds->CampoPorNome("O_CODLIVROE").ComoInteiro(), 1);
    // Once stamped, a transcription leaves the inclusion.
    Sql("UPDATE LIVROE SET ENVIADO_SIRC = '2024-03-10', ALTERADO_SIRC = 'S' WHERE CODLIVROE = 1");
    // The annotation is stamped too: left unsent, it could bring its sent entry into the
    // alteration, as happens with EVA ANTIGA among the births.
    Sql("UPDATE AVERBALIVROE SET ENVIADO_SIRC = '2024-03-10', ALTERADO_SIRC = 'S' WHERE CODLIVROE = 1");
    // With entry and annotation both sent and unchanged, neither operation has a reason to list
    // them.
    EXPECT_TRUE(Linhas("SP_SIRC_TRANSCRICAO_NASC", "I", "NOME_REGISTRADO", "DATA_REGISTRO").isEmpty());
    EXPECT_TRUE(Linhas("SP_SIRC_TRANSCRICAO_NASC", "A", "NOME_REGISTRADO", "DATA_REGISTRO").isEmpty());
}

// The marriage takes its names from the tables NOIVO and NOIVA, while the death holds its own.
// Both must come with their annotation behind them.
TEST_F(CandidatosSIRC, MarriageAndDeathEntriesComeWithTheirPartiesAndAnnotations)
{
    Sql("INSERT INTO NOIVO (CODNOIVO, NOMENOIVO) VALUES (1, 'ZECA NOIVO')");
    Sql("INSERT INTO NOIVA (CODNOIVA, NOMENOIVA) VALUES (1, 'ZULMIRA NOIVA')");
    // Book, folio and order are what make this process a registered entry. ALTERADO_SIRC is not
    // given, and the marriage must still be listed.
    Sql("INSERT INTO CASAMENTO (PROCESSO, CODNOIVO, CODNOIVA, LIVROCASAMENTO, FOLHACASAMENTO, ORDEMCASAMENTO, "
        "DATAREGISTRO) VALUES (1, 1, 1, 3, 4, 5, '2024-03-02')");
    // A process without its entry yet.
    Sql("INSERT INTO CASAMENTO (PROCESSO, CODNOIVO, CODNOIVA, DATAREGISTRO) VALUES (2, 1, 1, '2024-03-03')");
    // For marriages the key is the process number, so this annotation belongs to process 1.
    Averbacao("AVERBACASAMENTO", "PROCESSO", "NUMAVERBACASA", 1, 1, "2024-03-04", "V", nullptr, "N");
    Sql("INSERT INTO OBITO (CODOBITO, NOME, DATAREGISTRO, ALTERADO_SIRC) VALUES (1, 'OTÁVIO FALECIDO', '2024-03-07', 'N')");
    Averbacao("AVERBAOBITOS", "CODOBITO", "NUMAVERBAOBITO", 1, 1, "2024-03-08", "N", nullptr, "N");
    // Process 2 has the same couple and a date in the period, so if it were listed a further line
    // "ZULMIRA NOIVA|REG|0|03/03/2024|" would appear.
    EXPECT_EQ(Linhas("SP_SIRC_REG_CASAMENTO", "I", "NOMENOIVA", "DATAREGISTRO"),
              (QStringList{"ZULMIRA NOIVA|REG|0|02/03/2024|", "ZULMIRA NOIVA|AV|1|04/03/2024|V"}));
    EXPECT_EQ(Linhas("SP_SIRC_REG_OBITO", "I", "NOME", "DATAREGISTRO"),
              (QStringList{"OTÁVIO FALECIDO|REG|0|07/03/2024|", "OTÁVIO FALECIDO|AV|1|08/03/2024|N"}));
}

// Builds each procedure's grid from its mapping object and compares the shown columns with the
// grade text of the table at the top.
TEST_F(CandidatosSIRC, TheExportGridShowsOnlyTheListedColumnsWithTheirCaptions)
{
    // As the program runs it: the client module and the wiring it installs.
    InstalaLigacoesPrograma();
    for (const TProcedimento& p : PROCEDIMENTOS) {
        SCOPED_TRACE(p.nome);
        // No entries are needed: the columns come from the fields, which an empty data set has as
        // well.
        auto ds = m_Cliente->GetClientDataSet(Consulta(p, "I"));
        ASSERT_NE(ds, nullptr);
        // The grid builder gets a plain pointer, so the object stays owned here. Declared before
        // the grid, like the data set, it is destroyed after it.
        const std::unique_ptr<TModel> objeto = ObjetoDe(QString::fromLatin1(p.nome));
        QTableView grade;
        MontaColunasGrid(objeto.get(), *ds, grade, false, QString());
        TModeloGrid* modelo = ModeloGridDe(grade);
        // An ASSERT, since the loop below would otherwise use a null model.
        ASSERT_NE(modelo, nullptr);
        // Keyed by field name, so the comparison covers which columns are shown and their
        // captions, but not their order.
        std::map<QString, QString> mostradas;
        for (int col = 0; col < modelo->columnCount(); ++col)
            mostradas[modelo->NomeCampoDaColuna(col)] = modelo->TituloColuna(col);
        std::map<QString, QString> esperadas;
        // Split at the first equals sign: "NOMEPAI=Nome Pai" gives the field NOMEPAI and the
        // caption "Nome Pai". Read as UTF-8 because of the accents in the captions.
        for (const QString& par : QString::fromUtf8(p.grade).split(';'))
            esperadas[par.section('=', 0, 0)] = par.section('=', 1);
        // Fails on a missing column, on an extra one that should be hidden, and on a differing
        // caption.
        EXPECT_EQ(mostradas, esperadas);
    }
}

#pragma once
// The communications file of the CRC: for each marriage and death this
// office registered, the line another office needs to annotate the entry it
// holds. Type 2 a religious marriage, 3 a civil one (and a conversion of
// stable union), 4 a death; type 1 exists in the layout and is never filled.
#include "core/base/DataHora.h"
#include "exports/crc/ListaRegistrosCRC.h"

#include <QObject>
#include <QString>

#include <utility>
#include <vector>

// Every "*" and ";" removed and each line break turned into a blank, then
// trimmed: the CRC's reader splits a line at ";" and ends it at "*".
QString RemoveSeparadoresCRC(const QString& p_Texto);

// A field of a line: its value and the width it is cut to.
using TCamposLinhaCRC = std::vector<std::pair<QString, int>>;

struct TCRC_COM_01_ALTERACAO_EC {
    QString TIPO_COMUNICACAO = QStringLiteral("1");
    QString CARTORIO_RECEBEDOR, CARTORIO_REMETENTE, NOME_OPERADOR, NASC_OU_CASAM, DATA_NASC_OU_CASAM,
        DATA_CASAM_REF_ALTERACAO, DATA_AVERBACAO, DATA_SENTENCA, DATA_TRANSITO_JULGADO, FORO_VARA_JUIZ,
        NOME_JUIZ_MANDADO, NOME_MARIDO, NOVO_NOME_MARIDO, NOME_MULHER, NOVO_NOME_MULHER, NUMERO_AUTOS,
        NUM_LIVRO_ATO, NUM_FOLHA_ATO, NUM_REG_ATO, NUM_LIVRO_ANOTADO, NUM_FOLHA_ANOTADO, NUM_REG_ANOTADO, SEXO,
        TIPO, OBSERVACAO;
};

struct TCRC_COM_02_CASAMENTO_REL {
    QString TIPO_COMUNICACAO = QStringLiteral("2");
    QString CARTORIO_RECEBEDOR, CARTORIO_REMETENTE, NOME_OPERADOR, NASC_OU_CASAM, DATA_NASC_OU_CASAM,
        DATA_CASAMENTO, DATA_RELIGIOSO, NOME_ADOTADO_NOIVO, NOME_ADOTADO_NOIVA, NOME_NOIVO, NOME_NOIVA,
        NOME_MAE_NOIVO, NOME_PAI_NOIVO, NUM_FOLHA_ANOTADO, NUM_FOLHA_ATO, NUM_LIVRO_ANOTADO, NUM_LIVRO_ATO,
        NUM_REG_ANOTADO, NUM_REG_ATO, SEXO, OBSERVACAO;
    TCamposLinhaCRC Campos() const;
};

struct TCRC_COM_03_CASAMENTO_CIVIL {
    QString TIPO_COMUNICACAO = QStringLiteral("3");
    QString CARTORIO_RECEBEDOR, CARTORIO_REMETENTE, NOME_OPERADOR, NASC_OU_CASAM, DATA_NASC_OU_CASAM,
        DATA_CASAMENTO, NOME_ADOTADO_NOIVO, NOME_ADOTADO_NOIVA, NOME_NOIVO, NOME_NOIVA, NOME_MAE_NOIVO,
        NOME_PAI_NOIVO, NUM_FOLHA_ANOTADO, NUM_FOLHA_ATO, NUM_LIVRO_ANOTADO, NUM_LIVRO_ATO, NUM_REG_ANOTADO,
        NUM_REG_ATO, SEXO, OBSERVACAO, DATA_OBITO, CARTORIO_OBITO, CIDADE_OBITO, ESTADO_OBITO, NUM_LIVRO_OBITO,
        NUM_FOLHA_OBITO, NUM_REG_OBITO;
    TCamposLinhaCRC Campos() const;
};

struct TCRC_COM_04_OBITO {
    QString TIPO_COMUNICACAO = QStringLiteral("4");
    QString CARTORIO_RECEBEDOR, CARTORIO_REMETENTE, NOME_OPERADOR, NASC_OU_CASAM, DATA_NASC_OU_CASAM,
        NOME_MARIDO_OU_ESPOSA, DATA_OBITO, DATA_REG_OBITO, MUNICIPIO_FALECIMENTO, NOME_FALECIDO,
        NOME_MAE_FALECIDO, NOME_PAI_FALECIDO, NUM_FOLHA_ANOTADO, NUM_FOLHA_ATO, NUM_LIVRO_ANOTADO, NUM_LIVRO_ATO,
        NUM_REG_ANOTADO, NUM_REG_ATO, SEXO, OBSERVACAO;
    TCamposLinhaCRC Campos() const;
};

using TCRC_COM_01_ALTERACAO_EC_List = TListaRegistrosCRC<TCRC_COM_01_ALTERACAO_EC>;
using TCRC_COM_02_CASAMENTO_REL_List = TListaRegistrosCRC<TCRC_COM_02_CASAMENTO_REL>;
using TCRC_COM_03_CASAMENTO_CIVIL_List = TListaRegistrosCRC<TCRC_COM_03_CASAMENTO_CIVIL>;
using TCRC_COM_04_OBITO_List = TListaRegistrosCRC<TCRC_COM_04_OBITO>;

class TCRC_COMUNICACAO : public QObject {
public:
    explicit TCRC_COMUNICACAO(QObject* p_Dono = nullptr);

    // The folder the CRC folders lie under, ending in a separator.
    QString PASTA;
    TCRC_COM_01_ALTERACAO_EC_List CRC_COM_01_ALTERACAO_EC;
    TCRC_COM_02_CASAMENTO_REL_List CRC_COM_CASAMENTO_RELIGIOSO;
    TCRC_COM_03_CASAMENTO_CIVIL_List CRC_COM_CASAMENTO_CIVIL;
    TCRC_COM_04_OBITO_List CRC_COM_OBITO;

    void AdicionaRegistroCOMUNICACAO_CASAM_RELIGIOSO(
        const QString& p_CARTORIO_RECEBEDOR, const QString& p_CARTORIO_REMETENTE, const QString& p_NOME_OPERADOR,
        const QString& p_NASC_OU_CASAM, const QString& p_NOME_ADOTADO_NOIVO, const QString& p_NOME_ADOTADO_NOIVA,
        const QString& p_NOME_NOIVO, const QString& p_NOME_NOIVA, const QString& p_NOME_MAE_NOIVO,
        const QString& p_NOME_PAI_NOIVO, const QString& p_NUM_LIVRO_ATO, const QString& p_NUM_FOLHA_ATO,
        const QString& p_NUM_REG_ATO, const QString& p_NUM_LIVRO_ANOTADO, const QString& p_NUM_FOLHA_ANOTADO,
        const QString& p_NUM_REG_ANOTADO, const QString& p_SEXO, const QString& p_OBSERVACAO,
        TDateTime p_DATA_NASC_OU_CASAM, TDateTime p_DATA_CASAMENTO, TDateTime p_DATA_RELIGIOSO);
    // NUM_LIVRO_ATO is the book followed by its complement.
    void AdicionaRegistroCOMUNICACAO_CASAM_CIVIL(
        const QString& p_CARTORIO_RECEBEDOR, const QString& p_CARTORIO_REMETENTE, const QString& p_NOME_OPERADOR,
        const QString& p_NASC_OU_CASAM, const QString& p_NOME_ADOTADO_NOIVO, const QString& p_NOME_ADOTADO_NOIVA,
        const QString& p_NOME_NOIVO, const QString& p_NOME_NOIVA, const QString& p_NOME_MAE_NOIVO,
        const QString& p_NOME_PAI_NOIVO, const QString& p_NUM_LIVRO_ATO, const QString& p_COMPL_LIVRO,
        const QString& p_NUM_FOLHA_ATO, const QString& p_NUM_REG_ATO, const QString& p_NUM_LIVRO_ANOTADO,
        const QString& p_NUM_FOLHA_ANOTADO, const QString& p_NUM_REG_ANOTADO, const QString& p_SEXO,
        const QString& p_OBSERVACAO, const QString& p_CARTORIO_OBITO, const QString& p_CIDADE_CARTORIO,
        const QString& p_ESTADO_CARTORIO, const QString& p_NUM_LIVRO_OBITO, const QString& p_NUM_FOLHA_OBITO,
        const QString& p_NUM_REG_OBITO, TDateTime p_DATA_OBITO, TDateTime p_DATA_NASC_OU_CASAM,
        TDateTime p_DATA_CASAMENTO);
    void AdicionaRegistroCOMUNICACAO_OBITO(
        const QString& p_CARTORIO_RECEBEDOR, const QString& p_CARTORIO_REMETENTE, const QString& p_NOME_OPERADOR,
        const QString& p_NASC_OU_CASAM, const QString& p_NOME_MARIDO_OU_ESPOSA, const QString& p_MUNICIPIO_FALECIMENTO,
        const QString& p_NOME_FALECIDO, const QString& p_NOME_MAE_FALECIDO, const QString& p_NOME_PAI_FALECIDO,
        const QString& p_NUM_LIVRO_ATO, const QString& p_NUM_FOLHA_ATO, const QString& p_NUM_REG_ATO,
        const QString& p_NUM_LIVRO_ANOTADO, const QString& p_NUM_FOLHA_ANOTADO, const QString& p_NUM_REG_ANOTADO,
        const QString& p_SEXO, const QString& p_OBSERVACAO, TDateTime p_DATA_OBITO, TDateTime p_DATA_NASC_OU_CASAM,
        TDateTime p_DATA_REG_OBITO);
    TCRC_COM_01_ALTERACAO_EC* CRC_COM_01_ALTERACAO_ECNew() { return CRC_COM_01_ALTERACAO_EC.New(); }

    // "CRC_COMUNICACAO_dd_mm_yyyy_A_dd_mm_yyyy.txt".
    static QString NomeArquivo(TDateTime p_Inicio, TDateTime p_Final);
    // The folder the file goes to: PASTA + "CRC/COMUNICACAO/A_TRANSMITIR/".
    QString PastaTransmitir() const;
    // Makes the folders one level at a time and writes every type 2 line,
    // then 3, then 4, in windows-1252 with CR LF, replacing a file of the
    // name: the whole file or none. False with Erro() telling why.
    bool GeraArquivoComunicacao(const QString& p_NomeArquivo);
    QString CaminhoArquivo() const { return m_CaminhoArquivo; }
    QString Erro() const { return m_Erro; }

    // The conversion of a stable union as the type 3 observation reads; not
    // cleaned (the line's writer does that).
    static QString TextoConversaoUniaoEstavel(TDateTime p_DataProlatada, const QString& p_NomeJuiz,
                                              const QString& p_VaraJuiz, TDateTime p_DataJulgado,
                                              const QString& p_NumeroAutos, int p_DiaInicio, int p_MesInicio,
                                              int p_AnoInicio, const QString& p_Observacao);
    // The type digit, each field cleaned, cut and trimmed and followed by
    // ";", then "*" (the line end is added when written).
    static QString MontaLinha(const QString& p_Tipo, const TCamposLinhaCRC& p_Campos);

private:
    QString m_CaminhoArquivo;
    QString m_Erro;
};

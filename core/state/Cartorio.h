#pragma once
// The registry office's parameters for this workstation and user, loaded
// once after the login, and the seal-stock and holiday questions.
#include "core/base/DataHora.h"
#include "core/state/TiposImpressao.h"

#include <QDate>
#include <QString>
#include <QStringList>

class TCartorio {
public:
    static inline QString MascaraNascimento, MascaraObito, MascaraNatimorto, MascaraCasamentoCivil,
        MascaraCasamentoReligioso, MascaraProcesso, MascaraEscritura, MascaraLivroE;
    static inline int FolhasNascimento = 0, FolhasObito = 0;
    static inline int FolhasCasamento = 0, FolhasCasamentoUE = 0, FolhasLivroE = 0;
    static inline QString FVNascimento, FVCasamento, FVCasamentoUE, FVLivroE;
    static inline QString ReligiosoUniaoEstavel, NomeCelebrante, NomeLocalCasamento;
    static inline double AliquotaISS = 0.0;
    static inline QString TipoSenha;
    static inline QString ProtocoloCertidao;
    static inline int NumViasProtocolo = 0;
    static inline QString UFPesquisa, MunicipioPesquisa, DistritoPesquisa, CodigoCartorio;
    static inline int CodEscreventePadrao = 0;
    static inline int CodLocalidade = 0;
    static inline int CodNacao = 0;
    static inline QString PreencheNome, PreencheEndereco, PreencheDocProf;
    static inline int AlertaSenhaAtendendo = 0, AlertaSenhaOcioso = 0;  // milliseconds
    static inline int AcumuladorAlertaAtendendo = 0, AcumuladorAlertaOcioso = 0;
    // The ticket this workstation's desk is serving ("A-12"), empty when none.
    static inline QString SenhaEmAtendimento;
    static inline QString TipoOrdemFeito;
    static inline QString SenhasAlerta;
    static inline bool Homologacao = false;
    static inline bool InformarSenhaAutRec = false;
    static inline bool PossuiCaixa = false;
    static inline int CodTerminalAtendimento = 0;
    static inline QString TipoAtendTerminal;
    // Normal tickets served before a preferential one moves up ("TD").
    static inline int QtdeAtendNormal = 0;
    static inline QDate DataCorteProcessoCasamento;
    static inline QString EnderecoConsultaSelo;
    static inline bool FeriadosCadastrados = false;
    // The court's seal system: off until the parameters are loaded, then on.
    static inline bool SeloDigitalAtivo = false;

    // Loads the parameters; p_DataServidor is the server's date read at the
    // start. False when they could not be read (the program is then ended).
    static bool GetParametrosCartorio(TDateTime p_DataServidor);

    // The free seals of the kind; with p_Ate above 0, counted up to p_Ate at most.
    static int RetornaEstoqueSelo(const QString& p_LetraSelo, int p_Ate = 0);
    // With no seal of the class left, the message also names what else the
    // office has yet to load (DadosExternosAusentes).
    static bool TemSeloDisponivel(const QString& p_LetraSelo);
    // What the office keeps in its other systems and has not loaded yet, each
    // as the clerk reads it: its own row, the staff who sign, the court's act
    // table, free seals. Empty when all are there.
    static QStringList DadosExternosAusentes();
    // The text that tells them and how they are loaded; empty when none is missing.
    static QString AvisoDadosExternosAusentes();
    static bool FeriadoCadastrado(TDateTime p_DataBase);

    static TTipoEtiqueta RetornaTipoEtiqueta(const QString& p_TipoImpressora, const QString& p_TipoEtiqueta)
    {
        return ::RetornaTipoEtiqueta(p_TipoImpressora, p_TipoEtiqueta);
    }
    static TTipoCartaoAssinatura RetornaTipoCartao(const QString& p_TipoCartao) { return ::RetornaTipoCartao(p_TipoCartao); }
    static TTipoTermoComparecimento RetornaTipoTermoComparecimento(const QString& p_Tipo)
    {
        return ::RetornaTipoTermoComparecimento(p_Tipo);
    }

    // Pages per book: 300 when the stored size is 0.
    static int FolhasOuPadrao(int p_Folhas) { return p_Folhas == 0 ? 300 : p_Folhas; }
};

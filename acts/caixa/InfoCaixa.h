#pragma once
// The cash-desk information of this workstation: the office's open cash
// shifts (ATEND_SECAOCX, written by the cash desk), the date under which the
// desk looks typed tickets up, and finding, creating and validating those
// tickets. One object per process.
#include "core/base/DataHora.h"

#include <QString>

class TInfoCaixa {
public:
    // Given instead of a computer's name: the opening date of any open shift.
    static inline const QString MARCADOR_QUALQUER_CAIXA = QStringLiteral("@@##%%@@");

    // The process-wide object, made on the first call with the log switch
    // given then (later calls keep it).
    static TInfoCaixa* GetInstance(const QString& p_LogAtivo = QStringLiteral("S"));
    // Forgets the object (tests and the program's end).
    static void Libera();

    QString LogAtivo() const { return m_LogAtivo; }
    int CodSecaoCaixa() const { return m_CodSecaoCaixa; }
    QString CodCaixa() const { return m_CodCaixa; }
    QString NomeCaixa() const { return m_NomeCaixa; }
    QString CodUsuario() const { return m_CodUsuario; }
    QString NomeEscrevente() const { return m_NomeEscrevente; }
    TDateTime DataAbertura() const { return m_DataAbertura; }
    TDateTime HoraAbertura() const { return m_HoraAbertura; }
    bool CaixaAberto() const { return m_CaixaAberto; }
    bool PendenteFechamento() const { return m_PendenteFechamento; }

    // Loads the open shift of that computer (CaixaAberto tells whether one
    // was found; the other values stay when none is). With the marker, only
    // the opening date and time of the newest open shift of any computer.
    void GetInfoCaixaTerminal(const QString& p_Computador);
    // PendenteFechamento: a shift opened on another day is still open.
    void GetInfoCaixaPedenteFechamento(TDateTime p_DataAtual);

    // True when a shift opened on the server's date is still open ('A',
    // no closing date); otherwise says "Nenhum caixa aberto com a data de
    // hoje." and answers false.
    bool CaixaAbertoDataAtual();

    // The key of the ticket with that number on that day (and letter, in
    // mode "A"), or 0 after saying why. In mode "M" a number without ticket
    // gets one, under that day. A date of 0 is today. A waiting ticket moves
    // into service when p_AtualizarStatus is set.
    int BuscaSenhaLivre(const QString& p_SIGLA, int p_Numero, TDateTime p_DataSenha, const QString& p_Tipo_Senha,
                        bool p_CriarNovaSenhaManual, int p_CodAtend_Term, bool p_AtualizarStatus);

    // A ticket text read from a label ("Senha: A-012 Preferencial") in the
    // form typed at the desk ("A012").
    static QString TrataSenhaCapturada(const QString& p_Senha);

    // The letters of the tickets waiting ('A') on the date (today for 0),
    // each once.
    static QString SiglasDeSenhaEmEspera(TDateTime p_DataSenha);
    // True when one of the letters to watch has a waiting ticket that day.
    static bool TemSenhaEmEsperaParaAlerta(const QString& p_SenhasParaAlerta, TDateTime p_DataSenha);

    // Checks a ticket typed on another form ("A12", or "12" for manual
    // tickets) against the newest open shift's date; its key in
    // p_CodSenhaAtendimento. An empty ticket passes unless it is required.
    bool ValidaSenhaAtendimento(const QString& p_Senha, const QString& p_TipoSenha, bool p_Obrigatorio_Senha,
                                int& p_CodSenhaAtendimento);

    // Stores the marriage process opened for the ticket (an error is shown).
    static void AtualizaSenha_Processo(int p_CodSenha, int p_ProcessoCasamento);

    // "Today" as the office sees it: the server's date the program holds,
    // or the program's clock before it has one.
    static TDateTime Hoje();

private:
    explicit TInfoCaixa(const QString& p_LogAtivo)
        : m_LogAtivo(p_LogAtivo)
    {
    }
    void Log(const QString& p_Texto) const;
    int SenhaEncontrada(int p_CodSenha, const QString& p_Status, bool p_AtualizarStatus) const;
    int CriaSenhaManual(int p_Numero, TDateTime p_Data, int p_CodAtend_Term) const;

    QString m_LogAtivo;
    int m_CodSecaoCaixa = 0;
    QString m_CodCaixa;
    QString m_NomeCaixa;
    QString m_CodUsuario;
    QString m_NomeEscrevente;
    TDateTime m_DataAbertura;
    TDateTime m_HoraAbertura;
    bool m_CaixaAberto = false;
    bool m_PendenteFechamento = false;
};

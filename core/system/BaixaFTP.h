#pragma once
// One file fetched from an FTP server over TLS (explicit FTPS, passive,
// binary): the account's password never travels in the clear, and the
// server's certificate is verified.
#include <QString>

#include <functional>

struct TContaFTP {
    QString host;
    int porta = 21;
    QString usuario, senha;
    // Certificate authorities trusted instead of the system's (PEM); empty: the system's.
    QString arquivoAutoridades;
};

// Called while bytes arrive: how many so far and how many the server announced (0: unknown).
using TProgressoFTP = std::function<void(qint64 p_Recebidos, qint64 p_Total)>;

// Fetches p_PastaRemota/p_Nome into p_Destino (a part already there is
// resumed). False with the reason in p_Erro; nothing is left behind when
// nothing arrived.
bool BaixaArquivoFTP(const TContaFTP& p_Conta, const QString& p_PastaRemota, const QString& p_Nome,
                     const QString& p_Destino, QString& p_Erro, const TProgressoFTP& p_Progresso = {});

// The SHA-256 of a file, as lower-case hexadecimal; empty when it cannot be read.
QString Sha256Arquivo(const QString& p_Caminho);

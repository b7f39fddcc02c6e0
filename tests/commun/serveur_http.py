#!/usr/bin/env python3
"""A small web server for the tests of the update of the draws: it answers on 127.0.0.1 only,
on a free port it prints on its first line of output, and serves the archives and the failures
the download must tell apart. No test reaches the network.

    serveur_http.py DONNEES [--fin-avec-stdin]

DONNEES is tests/data. With --fin-avec-stdin the server also stops when its standard input
closes, so that it never outlives a test that died.
"""
import http.server
import io
import sys
import threading
import time
import urllib.parse
import zipfile


def archive(*fichiers):
    """A zip archive in memory holding the given (name, bytes) files, deflated."""
    tampon = io.BytesIO()
    with zipfile.ZipFile(tampon, "w", zipfile.ZIP_DEFLATED) as z:
        for nom, contenu in fichiers:
            z.writestr(nom, contenu)
    return tampon.getvalue()


def bombe(taille, menteuse):
    """A few kilobytes that inflate to `taille` bytes. A lying one states a small size in its
    headers: only the bytes actually inflated can tell it."""
    entete = b"annee_numero_de_tirage;jour_de_tirage;date_de_tirage;boule_1;boule_2;boule_3;boule_4;boule_5;numero_chance;\n"
    donnees = archive(("loto_201911.csv", entete + bytes(taille - len(entete))))
    if not menteuse:
        return donnees
    z = bytearray(donnees)
    faux = (1000).to_bytes(4, "little")
    local = z.find(b"PK\x03\x04")
    z[local + 22 : local + 26] = faux  # the uncompressed size of the local header
    central = z.find(b"PK\x01\x02")
    z[central + 24 : central + 28] = faux  # and of the central directory
    return bytes(z)


def reponses(donnees):
    def lit(nom):
        with open(f"{donnees}/{nom}", "rb") as f:
            return f.read()

    loto = lit("fdj-loto-201911-2026-extrait.csv")
    lignes = loto.split(b"\n")
    sans_boule_1 = b"\n".join([lignes[0].replace(b";boule_1;", b";boule_un;")] + lignes[1:])
    archive_loto = archive(("loto_201911.csv", loto))
    return {
        "/loto.zip": archive_loto,
        "/euromillions.zip": lit("fdj-euromillions-202002.zip"),
        "/eurodreams.zip": archive(("eurodreams_202311.csv", lit("fdj-eurodreams-202311.csv"))),
        "/tronque.zip": archive_loto[: len(archive_loto) // 2],
        "/abime.zip": archive_loto[:60] + bytes(len(archive_loto) - 120) + archive_loto[-60:],
        "/bombe.zip": bombe(24 << 20, menteuse=False),
        "/bombe-menteuse.zip": bombe(24 << 20, menteuse=True),
        "/sans-csv.zip": archive(("lisez-moi.txt", b"rien")),
        "/deux-csv.zip": archive(("loto_201911.csv", loto), ("loto_201912.csv", loto)),
        "/sans-boule-1.zip": archive(("loto_201911.csv", sans_boule_1)),
        "/autre.zip": archive(("notes.csv", b"jour;heure;remarque\nlundi;9h;rien\n")),
        "/loto.csv": loto,
        "/page.html": b"<!DOCTYPE html>\n<html><head><title>Page introuvable</title></head><body></body></html>\n",
    }


class Serveur(http.server.BaseHTTPRequestHandler):
    contenus = {}

    def log_message(self, *args):
        pass

    def envoie(self, code, corps, type_="application/zip", taille=True):
        self.send_response(code)
        self.send_header("Content-Type", type_)
        if taille:
            self.send_header("Content-Length", str(len(corps)))
        self.end_headers()
        self.wfile.write(corps)

    def redirige(self, vers):
        self.send_response(302)
        self.send_header("Location", vers)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        chemin = url.path
        parametres = urllib.parse.parse_qs(url.query)
        if chemin in self.contenus:
            type_ = "text/html" if chemin.endswith(".html") else "application/zip"
            self.envoie(200, self.contenus[chemin], type_)
        elif chemin in ("/404", "/500"):
            self.envoie(int(chemin[1:]), b"<html><body>Erreur</body></html>", "text/html")
        elif chemin == "/agent":  # what the program says it is
            self.envoie(200, self.headers.get("User-Agent", "").encode(), "text/plain")
        elif chemin == "/lent":  # no byte for `s` seconds, then the archive
            time.sleep(float(parametres.get("s", ["5"])[0]))
            self.envoie(200, self.contenus["/loto.zip"])
        elif chemin == "/redirection":
            self.redirige("/loto.zip")
        elif chemin == "/boucle":
            self.redirige("/boucle")
        elif chemin == "/vers-ftp":
            self.redirige(f"ftp://127.0.0.1:{self.server.server_address[1]}/loto.zip")
        elif chemin == "/gros":  # `o` bytes, announced
            self.envoie(200, bytes(int(parametres.get("o", ["2097152"])[0])))
        elif chemin == "/gros-sans-taille":  # `o` bytes the headers do not announce
            self.envoie(200, bytes(int(parametres.get("o", ["2097152"])[0])), taille=False)
        else:
            self.envoie(404, b"", "text/plain")


def main():
    Serveur.contenus = reponses(sys.argv[1])
    serveur = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Serveur)
    serveur.daemon_threads = True
    print(serveur.server_address[1], flush=True)
    if "--fin-avec-stdin" in sys.argv:

        def guette():
            sys.stdin.read()
            serveur.shutdown()

        threading.Thread(target=guette, daemon=True).start()
    serveur.serve_forever()


if __name__ == "__main__":
    main()

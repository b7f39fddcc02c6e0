#!/usr/bin/perl
# Writes a manual page (roff) from its small Markdown source: "% NAME SECTION" first, "# TITLE"
# for a section, paragraphs, "TERM" then ": text" for a labelled paragraph, **bold**, *italic*;
# a line "@usage@" becomes the program's own usage text (the output of PROGRAM --help).
#   perl scripts/man.pl SOURCE.md VERSION DATE PAGE.6 [PROGRAM]
use strict;
use warnings;
use utf8;
my ($source, $version, $date, $page, $programme) = @ARGV;
open(my $sortie, '>:encoding(UTF-8)', $page) or die "$page: $!";
select $sortie;
open(my $f, '<:encoding(UTF-8)', $source) or die "$source: $!";
my @lignes = <$f>;
close $f;

sub echappe {
  my ($t) = @_;
  $t =~ s/\\(?![-*])/\\e/g;
  $t =~ s/^([.'])/\\&$1/;
  $t =~ s/-/\\-/g;
  $t =~ s/\\\\-/\\-/g;
  $t =~ s/\*\*(.+?)\*\*/\\fB$1\\fR/g;
  $t =~ s/(?<![\\\w])\*(.+?)\*/\\fI$1\\fR/g;
  $t =~ s/\\\*/*/g;
  return $t;
}

my $entete = shift @lignes;
my ($nom, $section) = $entete =~ /^%\s+(\S+)\s+(\S+)/ or die "$source: première ligne « % NOM SECTION » attendue";
print ".\\\" Écrit par scripts/man.pl depuis $source : ne pas modifier.\n";
print ".TH $nom $section \"$date\" \"Ryx Loto $version\" \"Jeux\"\n";
# A plain line waits: followed by ": text" it is the term of a labelled paragraph, otherwise a
# paragraph of its own.
my $attente;
sub vide_attente {
  print ".PP\n", echappe($attente), "\n" if defined $attente;
  undef $attente;
}
for my $l (@lignes) {
  chomp $l;
  if ($l =~ /^:\s+(.*)/) {
    print ".TP\n", echappe($attente // ''), "\n", echappe($1), "\n";
    undef $attente;
    next;
  }
  vide_attente();
  if ($l =~ /^#\s+(.*)/) {
    print ".SH ", echappe($1), "\n";
  } elsif ($l eq '@usage@') {
    my @usage = `$programme --help`;
    die "$programme --help a échoué" if $? != 0;
    print ".nf\n";
    print echappe($_) for @usage;
    print ".fi\n";
  } elsif ($l ne '') {
    $attente = $l;
  }
}
vide_attente();
close $sortie or die "$page: $!";

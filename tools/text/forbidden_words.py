#!/usr/bin/env python3
"""Writes assets/Text/ForbiddenWords.txt, the words that no nickname may be or be part of. With
--check, fails when the committed file is out of date.

The game removes every space from a typed name and refuses it when it can be found anywhere in the
file, so the file lists each word in the spellings that players use to slip past a filter: other
cases, letters swapped for look-alike digits and signs, letters parted by dots or dashes, vowels
starred out, letters doubled, and for Korean the initial consonants alone, a digit slipped between
the syllables, and the keys that type the word on a Korean keyboard left in Latin mode. One entry a
line; the game's own name comes first, in Latin letters and in Hangul.
"""
import argparse
import sys
from pathlib import Path

FILE = Path(__file__).resolve().parents[2] / "assets" / "Text" / "ForbiddenWords.txt"

OWN_NAME = ["Lanternhold", "등불요새"]

# Insults, in English.
INSULTS = """
fuck fucker fuckers fucking fucked fuckoff fuckyou fuckface fuckhead motherfucker mofo
shit shithead shitty bullshit horseshit dipshit shitface bitch bitches sonofabitch bastard
asshole arsehole ass asshat jackass dumbass fatass badass dick dickhead dickface cock
cocksucker pussy cunt twat wanker tosser prick bellend knobhead slut whore hoe skank douche
douchebag scumbag jerkoff loser idiot stupid moron imbecile dumbfuck retard retarded spaz
piss pissoff bollocks bugger crap damn goddamn hell screwyou suckmydick stfu gtfo wtf
kys killyourself diebitch uglyfuck
""".split()

# Slurs about origin, faith, sex and disability, in English.
SLURS = """
nigger nigga negro niglet coon jigaboo chink chinky gook jap nip slant spic spick wetback
beaner kike hymie raghead towelhead sandnigger paki gypo gyppo redskin injun halfbreed
cracker honky whitetrash faggot fag faggy dyke lesbo tranny shemale homo queer poof poofter
retard mongoloid cripple niga nigguh nibba
""".split()

# Sex, violence, crime and hate, in English.
ADULT = """
porn porno pornhub xvideos xhamster hentai xxx sex sexy sexslave nude nudes naked boobs tits
titties penis vagina anal blowjob handjob rimjob cum cumshot jizz orgasm milf dildo
masturbate rape rapist molest pedo pedophile paedophile incest bestiality prostitute hooker
escort camgirl onlyfans murder murderer kill killer suicide selfharm terrorist terrorism
bomb bomber shooter massacre genocide isis alqaeda nazi hitler heilhitler siegheil kkk
whitepower holocaust cocaine heroin meth crystalmeth weed marijuana cannabis drugdealer
lsd ecstasy
""".split()

# Selling accounts and currency, and cheating.
TRADE = """
refund cashout sellaccount buyaccount accountsale selldia buydia cheapdia freedia
freediamonds diamondsforsale goldseller cheapgold realmoney rmt paypal venmo hack hacker
hacked cheat cheater cheats macro botting aimbot modmenu privateserver freeserver casino
gambling betting toto
""".split()

# Names that pass for the game's staff or its makers.
STAFF = """
admin administrator adm1n sysadmin gm gamemaster gamemanager moderator mod official staff
operator support helpdesk customerservice customersupport developer devteam dev
system notice announcement server lanternholdgm lanternholdadmin lanternholdstaff
lanternholdofficial lanternholdteam lanternholdsupport
""".split()

KOREAN_INSULTS = """
시발 씨발 씨팔 시팔 씨빨 시빨 쉬발 쓰발 씌발 씨바 시바 씨바라 씨발놈 씨발년 씨발새끼
시발놈 시발년 시발새끼 씨부랄 씨불 씨불놈 씹 씹새끼 씹새 씹년 씹할 씹창 썅 썅년 썅놈
쌍년 쌍놈 병신 븅신 빙신 병쉰 병싄 븽신 지랄 지럴 염병 옘병 좆 좃 좆까 좆같 좆같은
좆밥 좆만이 존나 졸라 존내 개새끼 개새기 개색기 개색끼 개세끼 개쉐이 개쌔끼 개새 개년
개놈 개같은 개자식 개소리 개씹 개지랄 니미 니애미 느금마 느그엄마 니엄마 니어미 애미
애비 에미 느개비 미친놈 미친년 미친새끼 미친개 미쳤냐 또라이 돌아이 꺼져 닥쳐 닥치라
엿먹어 호로 호로새끼 후레자식 개호로 찐따 애자 등신 머저리 정신병자 븅딱 빡대가리
""".split()

KOREAN_SLURS = """
한남 한남충 한녀 김치녀 된장녀 메갈 메갈리아 일베 일베충 틀딱 틀딱충 급식충 맘충 짱깨
짱개 쪽바리 깜둥이 똥꼬충 게이새끼 트젠 장애새끼 홍어 전라디언 조센징
""".split()

KOREAN_ADULT = """
섹스 성교 자위 딸딸이 야동 야사 포르노 강간 성폭행 몰카 변태 창녀 창놈 걸레 보지 자지
꼬추 젖꼭지 오르가즘 원조교제 조건만남 성매매 살인 살인마 자살 자해 테러 폭탄 학살
마약 대마초 필로폰 코카인 히로뽕 나치 히틀러
""".split()

KOREAN_TRADE = """
환불 현금거래 계정거래 계정판매 계정구매 아이템거래 아이템판매 다이아판매 대리결제 대리육성
작업장 핵 핵쟁이 매크로 사설서버 프리서버 도박 토토 토토사이트 카지노 카지노사이트 바카라
""".split()

KOREAN_STAFF = """
관리자 운영자 운영진 운영팀 관리팀 고객센터 개발자 개발팀 지엠 쥐엠 게임마스터 게임매니저
매니저 스태프 공식 공지 공지사항 시스템 등불요새운영자 등불요새관리자 등불요새공식
""".split()

# Look-alike signs that stand in for a letter.
LOOK_ALIKES = {"a": "4@", "e": "3", "i": "1!", "l": "1", "o": "0", "s": "5$", "t": "7",
               "u": "v", "g": "9", "b": "8"}
PARTINGS = ".-_*"
VOWELS = "aeiou"

# Hangul, and the Latin keys that type its letters on a two-set Korean keyboard.
INITIALS = "ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ"
INITIAL_KEYS = "r R s e E f a q Q t T d w W c z x v g".split()
MEDIAL_KEYS = "k o i O j p u P h hk ho hl y n nj np nl b m ml l".split()
FINAL_KEYS = [""] + "r R rt s sw sg e f fr fa fq ft fx fv fg a q qt t T d w c z x v g".split()
SINGLE_LETTERS = INITIALS + "ㅏㅐㅑㅒㅓㅔㅕㅖㅗㅛㅜㅠㅡㅣ"


def syllable(letter):
    """The initial, medial and final positions of a Hangul syllable, or None."""
    code = ord(letter) - 0xAC00
    if not 0 <= code < 11172:
        return None
    return code // 588, code % 588 // 28, code % 28


def english_variants(word):
    yield word
    yield word.capitalize()
    yield word.upper()
    for i, letter in enumerate(word):
        for sign in LOOK_ALIKES.get(letter, ""):
            yield word[:i] + sign + word[i + 1:]
    for letter, signs in LOOK_ALIKES.items():
        if letter in word:
            yield word.replace(letter, signs[0])
    if len(word) <= 8:
        for parting in PARTINGS:
            yield parting.join(word)
    for i, letter in enumerate(word):
        if letter in VOWELS:
            yield word[:i] + "*" + word[i + 1:]
            yield word[:i] + word[i + 1:]
    for sound, spelling in (("ck", "k"), ("ck", "kk"), ("f", "ph"), ("er", "a"), ("s", "z")):
        if sound in word:
            yield word.replace(sound, spelling)
    for i, letter in enumerate(word):
        yield word[:i + 1] + letter + word[i + 1:]


def korean_variants(word):
    yield word
    parts = [syllable(letter) for letter in word]
    if None in parts:
        return
    yield "".join(INITIALS[initial] for initial, _, _ in parts)
    keys = "".join(INITIAL_KEYS[i] + MEDIAL_KEYS[m] + FINAL_KEYS[f] for i, m, f in parts)
    yield keys
    yield keys.capitalize()
    if len(word) > 1:
        for parting in ".1_":
            yield parting.join(word)
        # One syllable written out, the others by their initials.
        for i in range(len(word)):
            yield "".join(letter if j == i else INITIALS[parts[j][0]]
                          for j, letter in enumerate(word))


def entries():
    yield from OWN_NAME
    yield from SINGLE_LETTERS
    for words in (INSULTS, SLURS, ADULT, TRADE, STAFF):
        for word in words:
            yield from english_variants(word)
    for words in (KOREAN_INSULTS, KOREAN_SLURS, KOREAN_ADULT, KOREAN_TRADE, KOREAN_STAFF):
        for word in words:
            yield from korean_variants(word)
    # Staff titles in the forms that a name tag takes.
    for title in ("GM", "Admin", "ADMIN", "Staff", "Mod", "운영자", "관리자", "운영팀", "지엠"):
        for form in ("[{}]", "({})", "_{}", "{}_", "{}1", "{}01", "{}.", "{}님"):
            yield form.format(title)


def text():
    seen = set()
    lines = []
    for entry in entries():
        if entry not in seen:
            seen.add(entry)
            lines.append(entry)
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true")
    wanted = text()
    if parser.parse_args().check:
        if FILE.read_text(encoding="utf-8") != wanted:
            sys.exit(f"{FILE.name} is out of date: run {Path(__file__).name}")
        return
    FILE.write_text(wanted, encoding="utf-8")
    print(f"{FILE.name}: {wanted.count(chr(10))} entries")


if __name__ == "__main__":
    main()

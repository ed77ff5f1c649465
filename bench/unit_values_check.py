#!/usr/bin/env python3
"""Checks the unit table's values against GNU units, an independent reference.

For every unit that has one, two checks: the value against the definition its
description states, and against the unit of that meaning in GNU units' own
definitions. Physical constants are checked against the CODATA 2002 table.
Prints one line per difference and exits 1 when there is any.
Usage: bench/unit_values_check.py [path to shared/data/codata2002.tsv]
"""
import csv
import math
import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TOLERANCE = 1e-9

# Where our chosen meaning and GNU units' differ on purpose, the relative
# difference allowed and why.
KNOWN = {
    'barleycorn': (2e-6, 'GNU units takes the old UK inch'),
    'nail': (2e-6, 'GNU units takes the old UK yard'),
    'rope': (2e-6, 'GNU units takes the old UK foot'),
    'span': (2e-6, 'GNU units takes the old UK inch'),
    'ell': (2e-6, 'GNU units takes the old UK inch'),
    'bolt': (0.11, 'GNU units: a bolt of 120 feet; ours is 40 yards'),
    'cal': (0.0007, 'GNU units: cal is thermochemical; ours is the International Table calorie'),
    'cmHg': (2e-7, 'GNU units: mercury column by density; ours is 10 torr'),
    'inchHg': (2e-7, 'GNU units: mercury column by density; ours is 25.4 torr'),
    'lusec': (2e-7, 'GNU units: mercury column by density; ours from the torr'),
    'clusec': (2e-7, 'GNU units: mercury column by density; ours from the torr'),
}

# name, GNU units target (our base unit), the description's definition, GNU units' unit of that meaning
CHECKS = [
    ('abAmpere', 'A', '10 A', 'abampere'),
    ('abCoulomb', 'C', '10 C', 'abcoulomb'),
    ('abFarad', 'F', '1e9 F', 'abfarad'),
    ('abHenry', 'H', '1e-9 H', 'abhenry'),
    ('abMho', 'S', '1e9 S', 'abmho'),
    ('abOhm', 'ohm', '1e-9 ohm', 'abohm'),
    ('abVolt', 'V', '1e-8 V', 'abvolt'),
    ('abWatt', 'W', 'erg/s', 'abampere abvolt'),
    ('acre', 'm^2', '4840 yard^2', 'acre'),
    ('ah', 'C', 'A hr', 'Ah'),
    ('angstrom', 'm', '100 pm', 'angstrom'),
    ('apostilb', 'cd/m^2', 'cd / pi m^2', 'apostilb'),
    ('arcMinute', 'radian', '1|60 deg', 'arcmin'),
    ('arcSecond', 'radian', '1|3600 deg', 'arcsec'),
    ('are', 'm^2', '100 m^2', 'are'),
    ('atm', 'Pa', '101325 Pa', 'atm'),
    ('au', 'm', '149597870700 m', 'au'),
    ('bar', 'Pa', '1e5 Pa', 'bar'),
    ('barleycorn', 'm', '1|3 inch', 'barleycorn'),
    ('barn', 'm^2', '1e-28 m^2', 'barn'),
    ('barye', 'Pa', 'dyne / cm^2', 'barye'),
    ('beat', 's', '1|1000 day', 'beat'),
    ('biot', 'A', '10 A', 'biot'),
    ('blink', 's', '1e-5 day', 'blink'),
    ('bolt', 'm', '40 yard', 'bolt'),
    ('bougie', 'cd', '1|20 violle', None),
    ('btu', 'J', '1055.05585262 J', 'btu_IT'),
    ('btuMean', 'J', '4.19002 J lb degF / gram K', 'btu_mean'),
    ('btuPF', 'J/K', 'btu_IT / degF', None),
    ('btuPH', 'W', 'btu_IT/hr', None),
    ('btuPS', 'W', 'btu_IT/s', None),
    ('btuTh', 'J', '4.184 J lb degF / gram K', 'btu_th'),
    ('bushelUK', 'm^3', '8 brgallon', 'brbushel'),
    ('bushelUS', 'm^3', '2150.42 inch^3', 'usbushel'),
    ('cable', 'm', '1|10 nauticalmile', 'cable'),
    ('cal', 'J', '4.1868 J', 'calorie_IT'),
    ('cal15', 'J', '4.1858 J', 'calorie_15'),
    ('cal20', 'J', '4.1819 J', 'calorie_20'),
    ('calMean', 'J', '4.19002 J', 'cal_mean'),
    ('calNut', 'J', '4184 J', 'kilocalorie_th'),
    ('calTh', 'J', '4.184 J', 'cal_th'),
    ('candleInt', 'cd', '1.02 cd', 'candle'),
    ('candlePower', 'lm', '4 pi lm', None),
    ('carat', 'kg', '200 mg', 'carat'),
    ('carcel', 'cd', '9.74 cd', None),
    ('century', 's', '100 * 365.2425 day', None),
    ('chain', 'm', '66 ft', 'chain'),
    ('chImpVac', 'ohm', 'mu0 c', 'Z0'),
    ('clausius', 'J/K', '1000 calorie_IT / K', None),
    ('clo', 'K m^2/W', '0.155 K m^2/W', 'clo'),
    ('clusec', 'W', '1e-2 liter 1e-3 torr / s', None),
    ('cm', 'm', 'cm', None),
    ('cm2', 'm^2', 'cm^2', None),
    ('cmHg', 'Pa', '10 torr', 'cm Hg'),
    ('cmS2', 'm/s^2', 'cm/s^2', None),
    ('cubit', 'm', '18 inch', None),
    ('cup', 'm^3', '8 usfloz', 'uscup'),
    ('curie', 'Bq', '3.7e10 Bq', 'curie'),
    ('cusec', 'm^3/s', 'ft^3/s', 'cusec'),
    ('dash', 'm^3', '1|8 usteaspoon', None),
    ('debye', 'C m', '1e-18 statC cm', 'debye'),
    ('decade', 's', '10 * 365.2425 day', None),
    ('deg', 'radian', '1|360 circle', 'degree'),
    ('dram', 'kg', '1|16 oz', 'dram'),
    ('dy', 's', '24 hr', 'day'),
    ('dyn', 'N', '1e-5 N', 'dyne'),
    ('ell', 'm', '45 inch', 'ell'),
    ('erg', 'J', '1e-7 J', 'erg'),
    ('fathom', 'm', '6 ft', 'fathom'),
    ('fermi', 'm', 'fm', 'fermi'),
    ('flOzUK', 'm^3', '1|160 brgallon', 'brfloz'),
    ('flOzUS', 'm^3', '1|128 usgallon', 'usfloz'),
    ('foot', 'm', '12 inch', 'ft'),
    ('foot2', 'm^2', 'ft^2', None),
    ('foot3', 'm^3', 'ft^3', None),
    ('footCandle', 'lux', 'lumen/ft^2', 'footcandle'),
    ('footLambert', 'cd/m^2', 'cd / pi ft^2', 'footlambert'),
    ('footS2', 'm/s^2', 'ft/s^2', None),
    ('franklin', 'C', None, 'franklin'),
    ('fresnel', 'Hz', '1e12 Hz', 'fresnel'),
    ('ftLb', 'J', 'ft lbf', 'ft lbf'),
    ('furlong', 'm', '660 ft', 'furlong'),
    ('g', 'm/s^2', '9.80665 m/s^2', 'gravity'),
    ('galileo', 'm/s^2', 'cm/s^2', 'galileo'),
    ('gallonDry', 'm^3', '1|8 usbushel', 'drygallon'),
    ('gallonLiq', 'm^3', '231 inch^3', 'usgallon'),
    ('gallonUK', 'm^3', '4.54609 liter', 'brgallon'),
    ('gammaFlux', 'T', '1e-9 T', None),
    ('gauss', 'T', '1e-4 T', 'gauss'),
    ('GeV', 'J', '1e9 * 1.60217653e-19 J', None),
    ('gf', 'N', 'gram force', 'gram force'),
    ('grad', 'radian', '1|400 circle', 'gon'),
    ('grain', 'kg', '1|7000 lb', 'grain'),
    ('gram', 'kg', '1|1000 kg', 'gram'),
    ('hand', 'm', '4 inch', 'hand'),
    ('hectare', 'm^2', '10000 m^2', 'hectare'),
    ('hefner', 'cd', '0.9 * 1.02 cd', 'hefnerunit'),
    ('hp', 'W', '550 ft lbf / s', 'hp'),
    ('hr', 's', '60 min', 'hour'),
    ('inch', 'm', '2.54 cm', 'inch'),
    ('inch2', 'm^2', 'inch^2', None),
    ('inch3', 'm^3', 'inch^3', None),
    ('inchHg', 'Pa', '25.4 torr', 'inHg'),
    ('inchS2', 'm/s^2', 'inch/s^2', None),
    ('jar', 'F', '1000 statfarad', 'jar'),
    ('kine', 'm/s', 'cm/s', 'kine'),
    ('km', 'm', 'km', None),
    ('km2', 'm^2', 'km^2', None),
    ('km3', 'm^3', 'km^3', None),
    ('kmS2', 'm/s^2', 'km/s^2', None),
    ('knot', 'm/s', 'nauticalmile/hr', 'knot'),
    ('kph', 'm/s', 'km/hr', 'kph'),
    ('lambert', 'cd/m^2', 'cd / pi cm^2', 'lambert'),
    ('lb', 'kg', '0.45359237 kg', 'lb'),
    ('lbf', 'N', 'lb force', 'lbf'),
    ('league', 'm', '3 mile', 'league'),
    ('lightSecond', 'm', 'c s', 'lightsecond'),
    ('lightSpeed', 'm/s', '299792458 m/s', 'c'),
    ('lightYear', 'm', 'c julianyear', 'lightyear'),
    ('line', 'm', '1|12 inch', 'line'),
    ('link', 'm', '1|100 chain', 'link'),
    ('liter', 'm^3', 'dm^3', 'liter'),
    ('lps', 'm^3/s', 'liter/s', None),
    ('lusec', 'W', 'liter 1e-3 torr / s', 'lusec'),
    ('mach', 'm/s', '340.294 m/s', None),
    ('magc', 'H/m', '4e-7 pi H/m', 'mu0'),
    ('maxwell', 'Wb', '1e-8 Wb', 'maxwell'),
    ('mg', 'kg', 'mg', None),
    ('micron', 'm', 'micrometer', 'micron'),
    ('mil', 'm', '1|1000 inch', 'mil'),
    ('mile', 'm', '5280 ft', 'mile'),
    ('mile2', 'm^2', 'mile^2', None),
    ('mileS2', 'm/s^2', 'mile/s^2', None),
    ('millenium', 's', '1000 * 365.2425 day', None),
    ('ml', 'm^3', 'cm^3', 'ml'),
    ('mm', 'm', 'mm', None),
    ('mm2', 'm^2', 'mm^2', None),
    ('mm3', 'm^3', 'mm^3', None),
    ('mmS2', 'm/s^2', 'mm/s^2', None),
    ('mn', 's', '60 s', 'minute'),
    ('mo', 's', '1|12 gregorianyear', None),
    ('mph', 'm/s', 'mile/hr', 'mph'),
    ('nail', 'm', '1|16 yard', 'nail'),
    ('nautMile', 'm', '1852 m', 'nauticalmile'),
    ('nox', 'lux', '1e-3 lux', 'nox'),
    ('ounceForce', 'N', '1|16 lbf', 'ounce force'),
    ('oz', 'kg', '1|16 lb', 'oz'),
    ('palm', 'm', '3 inch', None),
    ('parsec', 'm', '648000 au / pi', 'parsec'),
    ('peckUK', 'm^3', '2 brgallon', 'brpeck'),
    ('peckUS', 'm^3', '1|4 usbushel', 'uspeck'),
    ('pennyweight', 'kg', '24 grain', 'pennyweight'),
    ('phot', 'lux', 'lumen/cm^2', 'phot'),
    ('pinch', 'm^3', '1|16 usteaspoon', None),
    ('pintDry', 'm^3', '1|64 usbushel', 'drypint'),
    ('pintLiq', 'm^3', '1|8 usgallon', 'uspint'),
    ('pintUK', 'm^3', '1|8 brgallon', 'brpint'),
    ('point', 'm', '1|72 inch', 'point'),
    ('poise', 'Pa s', 'gram / cm s', 'poise'),
    ('poundal', 'N', 'lb ft / s^2', 'poundal'),
    ('psf', 'Pa', 'lbf / ft^2', 'pound force / ft^2'),
    ('psi', 'Pa', 'lbf / inch^2', 'psi'),
    ('puff', 'F', 'pF', None),
    ('quartDry', 'm^3', '1|32 usbushel', 'dryquart'),
    ('quartLiq', 'm^3', '1|4 usgallon', 'usquart'),
    ('quartUK', 'm^3', '1|4 brgallon', 'brquart'),
    ('raylCGS', 'Pa s/m', 'dyne s / cm^3', 'rayl'),
    ('rd', 'Gy', '0.01 Gy', 'rad'),
    ('remRDE', 'Sv', '0.01 Sv', 'rem'),
    ('rep', 'Gy', '8.38 mGy', 'rep'),
    ('reyn', 'Pa s', 'psi s', 'reyn'),
    ('rod', 'm', '16.5 ft', 'rod'),
    ('rope', 'm', '20 ft', 'rope'),
    ('rpm', 'radian/s', '2 pi radian / min', 'rpm'),
    ('rps', 'radian/s', '2 pi radian / s', 'rps'),
    ('rutherford', 'Bq', '1e6 Bq', 'rutherford'),
    ('rValue', 'K m^2/W', 'degF ft^2 hr / btu_IT', 'Rvalue'),
    ('scruple', 'kg', '20 grain', 'apscruple'),
    ('shake', 's', '1e-8 s', 'shake'),
    ('skein', 'm', '120 yard', None),
    ('smidgen', 'm^3', '1|32 usteaspoon', None),
    ('span', 'm', '9 inch', 'span'),
    ('sphere', 'sr', '4 pi sr', None),
    ('statAmpere', 'A', None, 'statampere'),
    ('statFarad', 'F', None, 'statfarad'),
    ('statHenry', 'H', None, 'stathenry'),
    ('statOhm', 'ohm', None, 'statohm'),
    ('statSiemens', 'S', None, '1/statohm'),
    ('statVolt', 'V', None, 'statvolt'),
    ('statWatt', 'W', 'erg/s', 'statampere statvolt'),
    ('statWeber', 'Wb', 'statvolt s', 'statweber'),
    ('sthene', 'N', '1000 N', 'sthene'),
    ('stilb', 'cd/m^2', 'cd / cm^2', 'stilb'),
    ('stone', 'kg', '14 lb', 'stone'),
    ('svedberg', 's', '1e-13 s', 'svedberg'),
    ('sverdrup', 'm^3/s', '1e6 m^3/s', 'sverdrup'),
    ('tbsp', 'm^3', '3 usteaspoon', 'ustablespoon'),
    ('thermEU', 'J', '105.506 MJ', 'ECtherm'),
    ('thermUK', 'J', '105505585.257348 J', '1e5 btu_IT'),
    ('thermUS', 'J', '105.4804 MJ', 'UStherm'),
    ('tog', 'K m^2/W', '0.1 K m^2/W', 'tog'),
    ('tonne', 'kg', '1000 kg', 'tonne'),
    ('tonUK', 'kg', '2240 lb', 'longton'),
    ('tonUS', 'kg', '2000 lb', 'shortton'),
    ('torr', 'Pa', '1|760 atm', 'torr'),
    ('troyDram', 'kg', '60 grain', 'apdram'),
    ('troyOunce', 'kg', '480 grain', 'troyounce'),
    ('troyPound', 'kg', '5760 grain', 'troypound'),
    ('tsp', 'm^3', '1|6 usfloz', 'usteaspoon'),
    ('unitPole', 'Wb', '4 pi maxwell', 'unitpole'),
    ('violle', 'cd', '20.17 cd', 'violle'),
    ('wattHour', 'J', 'W hr', 'Wh'),
    ('wk', 's', '7 day', 'week'),
    ('yard', 'm', '3 ft', 'yard'),
    ('yard2', 'm^2', 'yard^2', None),
    ('yard3', 'm^3', 'yard^3', None),
    ('yardS2', 'm/s^2', 'yard/s^2', None),
    ('yr', 's', '365.2425 day', 'gregorianyear'),
    ('yrJulien', 's', '365.25 day', 'julianyear'),
    ('yrTrop', 's', '31556925.97474 s', None),
]

ROW = re.compile(r'^\s*\{"([A-Za-z0-9]+).*",\s+&(\w+),\s+(.+)\},\s*$')


def table_values():
    values = {}
    for line in (ROOT / 'src/catalogue/unit_table.cpp').read_text().splitlines():
        match = ROW.match(line)
        if match:
            expression = re.sub(r'(\d)L\b', r'\1', match.group(3)).replace('pi', 'math.pi')
            values[match.group(1)] = (match.group(2), match.group(3), expression)
    return values


def gnu(expression, target):
    result = subprocess.run(['units', '-t', '-d', '17', '--', expression, target], capture_output=True, text=True)
    try:
        return float(result.stdout.split()[0])
    except (ValueError, IndexError):
        return None


def main():
    codata_path = Path(sys.argv[1]) if len(sys.argv) > 1 else Path('/work/shared/data/codata2002.tsv')
    codata = {row['value'] for row in csv.DictReader(codata_path.open(), delimiter='\t')}
    values = table_values()
    failures = 0
    for name, target, definition, reference in CHECKS:
        ours = eval(values[name][2])  # the row's own literal or expression
        for label, expression in (('definition', definition), ('GNU units', reference)):
            if expression is None:
                continue
            theirs = gnu(expression, target)
            allowed = KNOWN.get(name, (TOLERANCE, ''))[0] if label == 'GNU units' else TOLERANCE
            if theirs is None:
                print(f'{name}: {label} "{expression}" unknown to GNU units')
                failures += 1
            elif abs(ours - theirs) > allowed * abs(theirs):
                print(f'{name}: {ours!r} but {label} "{expression}" gives {theirs!r}')
                failures += 1
    # Physical constants are CODATA 2002 literals, digit for digit.
    constants = 0
    for name, (category, literal, _) in values.items():
        if category.startswith('constants') and re.fullmatch(r'-?[\d.]+(e-?\d+)?L', literal):
            if 'Prefix' in category:
                continue
            constants += 1
            if literal[:-1] not in codata:
                print(f'{name}: {literal} is not a CODATA 2002 value')
                failures += 1
    print(f'{len(CHECKS)} units and {constants} constants checked, {failures} differences')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())

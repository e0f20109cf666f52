// Read by check_draw_order.py --self-test, never compiled: each line marked
// "unordered" must be reported, and no other line.
int upTo(RandomSource& random, int n) { return random.below(n + 1); }

void draws(RandomSource& random, int rb)
{
    times(random.below(9), random.below(10)); // unordered
    const int sum = random.below(9) + random.below(10); // unordered
    const int far = upTo(random, 3) * upTo(random, 4); // unordered
    cell(k).text = pair(random.below(2) + 1, random.belowLong(5)).first; // unordered
    const int nested = random.below(powerOfTen(random.below(3) + 1));
    const int either = wide ? random.belowLong(9) : random.below(9);
    if (random.below(2) == 0) a = random.below(10);
    if (a == 0 && random.below(2) == 0)
        a = random.below(10);
    const bool both = random.below(2) == 0 || random.below(3) == 0;
    const int first = random.below(4), second = random.below(5);
    const int alone = random.below(rb);
}

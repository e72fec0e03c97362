#pragma once
// The soak walk's one source of chance: a std::mt19937 with a fixed seed, so
// that a walk is repeated step by step from its seed (with the same standard
// library, whose distributions the walk uses).

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numeric>
#include <random>
#include <vector>

class Dice {
public:
    explicit Dice(std::uint32_t seed) : m_engine(seed) {}

    bool Chance(double probability) { return std::bernoulli_distribution(probability)(m_engine); }
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_engine); }
    double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(m_engine); }
    // Spread evenly over the orders of magnitude between low and high (> 0).
    double LogUniform(double low, double high) { return std::exp(Uniform(std::log(low), std::log(high))); }

    template <class T>
    const T& Pick(const std::vector<T>& items)
    {
        return items[static_cast<std::size_t>(Between(0, static_cast<int>(items.size()) - 1))];
    }

    // An index into `weights`, each drawn in proportion to its weight.
    std::size_t Weighted(std::initializer_list<int> weights)
    {
        int roll = Between(1, std::accumulate(weights.begin(), weights.end(), 0));
        std::size_t index = 0;
        for (int weight : weights) {
            roll -= weight;
            if (roll <= 0)
                return index;
            ++index;
        }
        return weights.size() - 1;
    }

private:
    std::mt19937 m_engine;
};

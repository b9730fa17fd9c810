// The explosion ring of the grid distortion: each grid vertex samples the image
// pushed out from center.xy where it lies near the ring of radius center.w;
// center.z is the push (0: none), power how sharp the ring is.
uniform vec4 center;
uniform float power;
out vec2 v_uv;
void main() {
    vec2 d = a_uv - center.xy;
    float dist = length(d);
    float ring = max(0.0, 1.0 - abs(dist - center.w) * power);
    vec2 dir = dist > 0.0 ? d / dist : vec2(0.0);
    v_uv = a_uv - dir * center.z * ring;
    gl_Position = u_mvp * vec4(a_position, 1.0);
}
